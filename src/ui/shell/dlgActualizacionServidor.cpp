/*
 * Runs one HTTP exchange per showing of the dialog and reports it in a status label and a console.
 * The show event queues the request, the exchange object signals its progress, and the reply is
 * parsed by the same m_http that built the request. The label ends on success only when the status
 * is 200 and the JSON parser reports no errors. All the signals are connected in the constructor,
 * before a request can start.
 */
#include "ui/shell/dlgActualizacionServidor.h"

#include "foundation/net/IntercambioHttp.h"
#include "foundation/json/JSON.h"
#include "ui/touch/BtnGeneral.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace
{

const QString kExito = QStringLiteral("Sincronizacion satisfactoria");
const QString kFallo = QStringLiteral("Sincronizacion fallida");

// Sizes are given in twips, at 15 to the pixel, so 7770 by 9570 becomes 518 by 638 pixels. The
// integer division drops any remainder.
int pixeles(int twips)
{
    return twips / 15;
}

} // namespace

dlgActualizacionServidor::dlgActualizacionServidor(const ParametrosActualizacion& parametros, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      m_parametros(parametros), lblEstado(new QLabel(QStringLiteral("Label1"), this)),
      txtConsole(new QPlainTextEdit(this)), wskConection(new IntercambioHttp(this))
{
    setObjectName(QStringLiteral("dlgActualizacionServidor"));
    setWindowTitle(QStringLiteral("Actualizacion servidor"));
    setFixedSize(pixeles(7770), pixeles(9570));

    lblEstado->setObjectName(QStringLiteral("lblEstado"));
    lblEstado->setMinimumHeight(pixeles(375));
    txtConsole->setObjectName(QStringLiteral("txtConsole"));
    txtConsole->setReadOnly(true);
    txtConsole->setLineWrapMode(QPlainTextEdit::NoWrap);
    wskConection->setObjectName(QStringLiteral("wskConection"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(pixeles(720), pixeles(480), pixeles(720), pixeles(480));
    layout->setSpacing(pixeles(705));
    layout->addWidget(lblEstado);
    layout->addWidget(txtConsole, 1);
    // A touch screen has no finger-sized title bar: the window closes with a button of its own.
    auto* cerrar = new BtnGeneral(BtnGeneral::Cerrar, QStringLiteral("Cerrar"), this);
    cerrar->setObjectName(QStringLiteral("cmdCerrar"));
    layout->addWidget(cerrar, 0, Qt::AlignRight);
    connect(cerrar, &BtnGeneral::Click, this, &QWidget::close);

    connect(wskConection, &IntercambioHttp::consolaCambiada, this, &dlgActualizacionServidor::mostrarConsola);
    connect(wskConection, &IntercambioHttp::esperando, this,
            [this](int estado) { lblEstado->setText(QString::number(estado)); });
    connect(wskConection, &IntercambioHttp::conectado, this,
            [this] { lblEstado->setText(QStringLiteral("Conectado")); });
    // A failed connection shows the exchange's state number, whereas a connection closed without a
    // reply shows the kFallo text.
    connect(wskConection, &IntercambioHttp::fallo, this,
            [this] { lblEstado->setText(QString::number(wskConection->estado())); });
    connect(wskConection, &IntercambioHttp::respuestaRecibida, this,
            &dlgActualizacionServidor::manejarRespuesta);
    connect(wskConection, &IntercambioHttp::cerradoSinRespuesta, this,
            [this] { lblEstado->setText(kFallo); });

    // Comes after the connections, so that a console change signalled by this call reaches
    // txtConsole.
    wskConection->setConsola(QStringLiteral("Text1"));
}

// The exchange dies with the dialog: closing its socket reports a state change, which must not
// reach the labels of a dialog already half destroyed.
dlgActualizacionServidor::~dlgActualizacionServidor()
{
    // This also cuts the lambda connections, because each was made with the dialog as its context
    // object. It has to happen here, since child objects are deleted only after this body has run.
    disconnect(wskConection, nullptr, this, nullptr);
}

void dlgActualizacionServidor::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // Once the dialog is on screen, so that the user sees the exchange as it happens.
    QTimer::singleShot(0, this, &dlgActualizacionServidor::enviarPeticion);
}

// Runs from the event loop after each show event, so showing the dialog again sends another
// request.
void dlgActualizacionServidor::enviarPeticion()
{
    // A fresh object keeps nothing of an earlier request or reply.
    m_http = clsHTTP();
    m_http.metodo(QStringLiteral("POST"));
    m_http.host(m_parametros.host);
    m_http.uri(QStringLiteral("/winsock/"));
    m_http.limpiarParams();
    m_http.addParam(QStringLiteral("id"), QStringLiteral("getdatos"), QStringLiteral("POST"));
    // Key and branch are joined without a separator: "AB" and "12" are sent as "AB12".
    m_http.addParam(QStringLiteral("idSyA"), m_parametros.ClaveCliente + m_parametros.CodigoSucursal,
                    QStringLiteral("POST"));
    wskConection->enviar(m_http.generarPeticion(), m_http.host(), m_parametros.puerto);
}

// Judges the reply in two steps: the status code first, then the JSON check of "dato". Either
// failure writes its reason to the console and leaves valido false, so the label shows kFallo.
void dlgActualizacionServidor::manejarRespuesta(const QString& respuesta)
{
    m_http.convertirRespuesta(respuesta);
    const QString dato = m_http.getBodyData(QStringLiteral("dato"));
    bool valido = false;
    if (m_http.getResponseCode() == 200) {
        // The parsed value is not kept; the call is made for the error text that ErroresAnalisis()
        // gives afterwards, so the two must stay in this order.
        JSON::Analizar(dato);
        const QString errores = JSON::ErroresAnalisis();
        if (errores.isEmpty())
            valido = true;
        else
            wskConection->registrar(errores);
    } else {
        wskConection->registrar(QStringLiteral("Ninguna accion realizada"));
    }
    lblEstado->setText(valido ? kExito : kFallo);
}

void dlgActualizacionServidor::mostrarConsola(const QString& texto)
{
    txtConsole->setPlainText(QString(texto).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // Replacing the whole text loses the reading position, so the cursor and scroll bar go to the
    // end, where the latest step is.
    txtConsole->moveCursor(QTextCursor::End);
    txtConsole->verticalScrollBar()->setValue(txtConsole->verticalScrollBar()->maximum());
}
