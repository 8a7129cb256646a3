/*
 * Explains why the database needs work and runs that work when the button is pressed. The database
 * path decides first: a PostgreSQL database is left to its server, and any other is compacted as a
 * file. TipoProceso then picks the wording and the entry point, but both entry points meet in
 * compactarArchivo. The dialog's result tells the caller whether the file was rebuilt.
 */
#include "ui/shell/dlgCompactarBd.h"

#include "foundation/db/CompactadorBD.h"
#include "foundation/base/Errores.h"
#include "foundation/station/Instalacion.h"
#include "foundation/base/Procesos.h"
#include "foundation/base/Reloj.h"
#include "foundation/db/clsConnAdmin.h"
#include "foundation/base/ModuleMsg.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

dlgCompactarBd::dlgCompactarBd(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("dlgCompactarBd"));
    setWindowTitle(QStringLiteral("Compactar Base de Datos"));
    lblText = new QLabel(this);
    lblText->setObjectName(QStringLiteral("lblText"));
    lblText->setWordWrap(true);
    lblText->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    imgBd = new QLabel(this);
    imgBd->setObjectName(QStringLiteral("imgBd"));
    imgBd->setPixmap(style()->standardIcon(QStyle::SP_DriveHDIcon).pixmap(64, 64));
    cmdAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
    cmdAceptar->setFont(QFont(QStringLiteral("Arial"), 12));
    cmdAceptar->setMinimumSize(145, 49);

    auto* arriba = new QHBoxLayout;
    arriba->addWidget(lblText, 1);
    arriba->addWidget(imgBd, 0, Qt::AlignTop);
    auto* principal = new QVBoxLayout(this);
    principal->addLayout(arriba);
    principal->addWidget(cmdAceptar, 0, Qt::AlignHCenter);
    resize(362, 210);
    connect(cmdAceptar, &QPushButton::clicked, this, &dlgCompactarBd::cmdAceptar_Click);
}

void dlgCompactarBd::showEvent(QShowEvent* evento)
{
    // The text is chosen here and not in the constructor because TipoProceso is a public field
    // that the caller sets after construction. The engine is tested first, so a server database
    // gets its own text whatever TipoProceso holds.
    if (clsConnAdmin::motorDe(RutaBaseDatos) == MotorBD::PostgreSQL)
        lblText->setText(QStringLiteral("La base de datos está en un servidor PostgreSQL: su compactación es tarea "
                                        "del servidor, no de esta estación."));
    else if (TipoProceso == -1)
        lblText->setText(QStringLiteral("El tamaño de la base de datos a excedido el limite, por favor, cierre todas "
                                        "las instancias de BrivantaPOS en computadores terminales y haga clic en "
                                        "'Aceptar' para reparar la base de datos"));
    else
        lblText->setText(QStringLiteral("La base de datos no esta consistente, haga clic en 'Aceptar' para reparar "
                                        "la base de datos"));
    QDialog::showEvent(evento);
}

void dlgCompactarBd::cmdAceptar_Click()
{
    // For a server database the button only closes the dialog, with the rejected result and before
    // any process is stopped.
    if (clsConnAdmin::motorDe(RutaBaseDatos) == MotorBD::PostgreSQL) {
        reject();
        return;
    }
    cmdAceptar->setText(QStringLiteral("Procesando..."));
    // Disabled before events are processed, so that a second click waiting in the queue cannot
    // start another run.
    cmdAceptar->setEnabled(false);
    // The work below blocks the event loop; without this call the "Procesando..." text might not
    // be painted until it ends.
    QCoreApplication::processEvents();
    // Has to come before the compaction, which needs the file free of other users.
    Procesos::actual().terminar(nombreSincronizador);
    const bool exito = TipoProceso == -1 ? CompactarBase() : RepararBd();
    if (exito) {
        // This message follows the one compactarArchivo has already shown, so a successful run
        // shows two.
        ModuleMsg::MensajeExito(QStringLiteral("Proceso finalizado con exito"));
        accept();
    } else {
        // A failure has already been shown by compactarArchivo. The rejected result is the same
        // one a server database gives, so the caller cannot tell the two apart by it.
        reject();
    }
}

// When called directly, this neither checks the engine nor stops the synchroniser;
// cmdAceptar_Click does both beforehand. The same holds for RepararBd.
bool dlgCompactarBd::CompactarBase()
{
    return compactarArchivo(QStringLiteral("CompactarBase"),
                            QStringLiteral("La compactación de la Base de Datos ha finalizado con exito, el sistema "
                                           "se cerrara"));
}

bool dlgCompactarBd::RepararBd()
{
    // Rebuilding the file is what repairs an SQLite database, so the repair is the same compaction.
    return compactarArchivo(QStringLiteral("RepararBd"),
                            QStringLiteral("La reparación de la Base de Datos ha finalizado con exito, el sistema "
                                           "se cerrara"));
}

// Shared by both entry points, which differ only in the procedure name given to the error display
// and in the success text. It shows the outcome itself, so callers need only the bool.
bool dlgCompactarBd::compactarArchivo(const QString& procedimiento, const QString& mensajeExito)
{
    const CompactadorBD::Resultado r = CompactadorBD::compactar(RutaBaseDatos, Reloj::ahora());
    if (!r.exito) {
        Errores::mostrar(0, r.error, procedimiento, QStringLiteral("Formulario"), QStringLiteral("dlgCompactarBd"));
        return false;
    }
    ModuleMsg::MensajeExito(mensajeExito, QStringLiteral("Compactación de la Base de Datos"));
    return true;
}
