/*
 * Builds windows with sample data and saves them as PNG files; the one thing checked is that a
 * file could be written, and how it looks is left to the viewer. Both tests skip when no folder is
 * given, create it when it is, then arrange widgets, show them and grab them. The search box is
 * fed from a Recordset filled in memory, and the calendar runs on a fixed clock so that its
 * picture does not change with the day.
 */
#include "foundation/db/Recordset.h"
#include "foundation/base/Reloj.h"
#include "ui/touch/Almanaque.h"
#include "ui/touch/ControlPanelXP.h"
#include "ui/drawing/Dibujos.h"
#include "ui/drawing/DibujosControles.h"
#include "ui/touch/TaskelButton.h"
#include "ui/grid/TextSearch.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

// Pictures of the search box, the panel, the picture button and the calendar for a person to look
// at: written only when BRIVANTA_CAPTURAS names a folder.
namespace {

// An unset variable and an empty one both give an empty string, which the tests take as the sign
// to skip.
QString carpeta()
{
    return qEnvironmentVariable("BRIVANTA_CAPTURAS");
}

// The widget is shown first and the event loop runs for 50 ms, so that layouts and pending events
// settle before the grab. Saving fails if the folder does not exist, which is why the tests create
// it beforehand. The widget stays visible afterwards.
void guardar(QWidget* w, const QString& nombre)
{
    w->show();
    QTest::qWait(50);
    EXPECT_TRUE(w->grab().save(QDir(carpeta()).filePath(nombre + QStringLiteral(".png"))));
}

} // namespace

TEST(CapturasBusqueda, CajaDeBusqueda)
{
    if (carpeta().isEmpty())
        GTEST_SKIP() << "BRIVANTA_CAPTURAS no está definida";
    QDir().mkpath(carpeta());

    QWidget ventana;
    ventana.resize(560, 420);
    ventana.setStyleSheet(QStringLiteral("background: #f3f4f6;"));
    auto* etiqueta = new QLabel(QStringLiteral("Proveedor"), &ventana);
    etiqueta->setGeometry(20, 20, 200, 24);
    auto* caja = new TextSearch(&ventana);
    caja->move(20, 48);
    caja->resize(380, 10);
    caja->setCaption(QStringLiteral("Nombre o documento del proveedor"));
    auto* debajo = new QLabel(QStringLiteral("Dirección: Calle 10 # 4-32"), &ventana);
    debajo->setGeometry(20, 100, 300, 24);
    guardar(&ventana, QStringLiteral("busqueda_vacia"));

    Recordset rs;
    rs.abrir({QStringLiteral("IDTERCERO"), QStringLiteral("IDDOCUMENTO"), QStringLiteral("NOMBRE"),
              QStringLiteral("ACCESO")});
    const char* nombres[] = {"Distribuidora La Montaña", "Lácteos El Marqués", "Muñoz Carnes y Embutidos",
                             "María Muñoz (empleada)",   "Frutas Doña Inés",   "Panadería San Martín"};
    const char* accesos[] = {"PROVEEDOR", "PROVEEDOR", "PROVEEDOR", "EMPLEADO", "PROVEEDOR", "PROVEEDOR"};
    // Row i = 0 gets id 1 and document 90012340, and the last, i = 5, gets 6 and 90012345.
    for (int i = 0; i < 6; ++i)
        rs.agregarFila({i + 1, QStringLiteral("9001234%1").arg(i), QString::fromUtf8(nombres[i]),
                        QString::fromLatin1(accesos[i])});
    // Columns count from 0 in the order given to abrir, so 1 is the document and 2 the name.
    caja->setColumnaFiltro(1);
    caja->setColumnaFiltro(2);
    caja->setColWidth(0, 0);
    caja->setColWidth(1, 1800);
    caja->setColWidth(2, 4200);
    caja->setColWidth(3, 0);
    // The rule reads column 3, which has zero width above; of the six rows, the fourth holds
    // EMPLEADO.
    caja->setResaltarIgualQue(3, QStringLiteral("EMPLEADO"), 0x008080FF);
    caja->CargarRecordSet(rs);
    // The filter works after an interval, so it is made short here and the 30 ms wait after typing
    // gives it time before the picture.
    caja->setIntervaloFiltro(1);
    caja->setFocus();
    ventana.activateWindow();
    // Two of the sample names contain these letters, and one of them belongs to the EMPLEADO row,
    // so the highlight can appear among the results.
    QTest::keyClicks(caja->findChild<QWidget*>(QStringLiteral("TextBuscar")), QStringLiteral("mu"));
    QTest::qWait(30);
    guardar(&ventana, QStringLiteral("busqueda_resultados"));
    QTest::keyClick(caja->findChild<QWidget*>(QStringLiteral("TextBuscar")), Qt::Key_Down);
    QTest::qWait(30);
    guardar(&ventana, QStringLiteral("busqueda_lista_foco"));
}

TEST(CapturasBusqueda, PanelBotonYCalendario)
{
    if (carpeta().isEmpty())
        GTEST_SKIP() << "BRIVANTA_CAPTURAS no está definida";
    QDir().mkpath(carpeta());
    {
        QWidget ventana;
        ventana.resize(720, 300);
        auto* capa = new QHBoxLayout(&ventana);
        // The panels are created without a parent; adding them to the window's layout makes the
        // window their owner, and they go with it at the end of the block.
        auto* abierto = new ControlPanelXP;
        abierto->setCaption(QStringLiteral("Datos para la Reserva"));
        abierto->setSizeHeight(3000);
        auto* dentro =
            new QLabel(QStringLiteral("Nombre del cliente\nTeléfono\nNúmero de personas"), abierto);
        dentro->move(16, 40);
        auto* conIcono = new ControlPanelXP;
        conIcono->setCaption(QStringLiteral("Lista de Precios"));
        conIcono->setIcon(Dibujos::icono(Dibujos::Icono::HojaCalculo, 16));
        conIcono->setHeaderColor(ColorVB::RGB(40, 90, 160));
        conIcono->setTextColor(ColorVB::Blanco);
        conIcono->setBrightness(3);
        conIcono->setSizeHeight(3000);
        auto* cerrado = new ControlPanelXP;
        cerrado->setCaption(QStringLiteral("Actualizando"));
        cerrado->setPanelOpen(false);
        // Top alignment keeps a panel at its own height instead of stretching it to the row, so
        // the closed one can be told from the open ones.
        capa->addWidget(abierto, 0, Qt::AlignTop);
        capa->addWidget(conIcono, 0, Qt::AlignTop);
        capa->addWidget(cerrado, 0, Qt::AlignTop);
        guardar(&ventana, QStringLiteral("paneles"));
    }
    {
        QWidget ventana;
        ventana.resize(560, 140);
        auto* capa = new QHBoxLayout(&ventana);
        // Adds a button to the row and returns it, so that a caller can set what differs; the
        // layout's window owns it.
        auto boton = [&](const QString& caption, int posicion, bool xp) {
            auto* b = new TaskelButton;
            b->setCaption(caption);
            b->setPicturePosition(posicion);
            b->setPicture(Dibujos::icono(Dibujos::Icono::Disquete, 32));
            b->setXPStyle(xp);
            b->setMinimumSize(120, 90);
            capa->addWidget(b);
            return b;
        };
        boton(QStringLiteral("Guardar"), 0, true);
        boton(QStringLiteral("Guardar reserva"), 1, true)->setXPDefaultColors(true);
        auto* clasico = boton(QStringLiteral("Clásico"), 3, false);
        clasico->setRAISED(true);
        auto* apagado = boton(QStringLiteral("Deshabilitado"), 2, true);
        apagado->setEnabled(false);
        guardar(&ventana, QStringLiteral("botones"));
    }
    {
        // Fixed before the calendar is built. Today is the 18th and the chosen day the 21st, so
        // the two can be told apart in the picture.
        Reloj::fijar(QDateTime(QDate(2016, 5, 18), QTime(12, 0)));
        Almanaque calendario;
        calendario.resize(calendario.sizeHint());
        calendario.setValue(QDate(2016, 5, 21));
        QStringList reservas = {QStringLiteral("2016/05/06"), QStringLiteral("2016/05/13"),
                                QStringLiteral("2016/05/27")};
        calendario.show();
        calendario.ListSelect(reservas);
        guardar(&calendario, QStringLiteral("calendario"));
        QTest::mouseClick(calendario.findChild<QWidget*>(QStringLiteral("PicBoton")), Qt::LeftButton);
        guardar(&calendario, QStringLiteral("calendario_anios"));
        // Replaces the 2016 time, which would otherwise stay set for later tests in the same
        // program.
        Reloj::fijar(QDateTime());
    }
}
