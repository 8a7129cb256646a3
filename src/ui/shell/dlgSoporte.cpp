/*
 * Collects a message with an optional name and telephone, and hands them to the communications
 * data object when the button is pressed. An empty message keeps the dialog open with the focus on
 * the message box; otherwise the fields are cleared and the dialog closes as accepted. The main
 * window supplies only the icon, so the dialog also opens without one.
 */
#include "ui/shell/dlgSoporte.h"

#include "foundation/sync/DAO_Comunicaciones.h"
#include "ui/shell/MDIForm1.h"
#include "foundation/base/ModuleMsg.h"
#include "ui/touch/EnterEnCajas.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The texts wrap because the dialog opens only 276 pixels wide, less than the longer ones need on
// one line. The parent given here owns the label.
QLabel* etiqueta(const QString& texto, QWidget* padre)
{
    auto* l = new QLabel(texto, padre);
    l->setWordWrap(true);
    return l;
}
} // namespace

dlgSoporte::dlgSoporte(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    EnterEnCajas::proteger(this);
    setObjectName(QStringLiteral("dlgSoporte"));
    setWindowTitle(QStringLiteral("Mensaje de soporte"));
    // principal() is null before the main window is built and after it closes; the dialog then
    // keeps its default icon.
    if (MDIForm1::principal())
        setWindowIcon(MDIForm1::principal()->windowIcon());
    txtNombre = new QLineEdit(this);
    txtNombre->setObjectName(QStringLiteral("txtNombre"));
    txtTelefono = new QLineEdit(this);
    txtTelefono->setObjectName(QStringLiteral("txtTelefono"));
    txtMensajeSoporte = new QPlainTextEdit(this);
    txtMensajeSoporte->setObjectName(QStringLiteral("txtMensajeSoporte"));
    cmdEnviar = new QPushButton(QStringLiteral("Enviar"), this);
    cmdEnviar->setObjectName(QStringLiteral("cmdEnviar"));
    cmdEnviar->setMinimumSize(65, 49);

    auto* capas = new QVBoxLayout(this);
    capas->addWidget(etiqueta(QStringLiteral("Este mensaje sera enviado por correo electrónico y contestado via "
                                             "telefonica por nuestros tecnicos"),
                              this));
    capas->addWidget(etiqueta(QStringLiteral("Tu nombre (opcional)"), this));
    capas->addWidget(txtNombre);
    capas->addWidget(etiqueta(QStringLiteral("Telefono de contacto (opcional)"), this));
    capas->addWidget(txtTelefono);
    capas->addWidget(etiqueta(QStringLiteral("* Duda o comentario (Obligatorio)"), this));
    capas->addWidget(txtMensajeSoporte, 1);
    capas->addWidget(cmdEnviar, 0, Qt::AlignRight);
    resize(276, 361);
    connect(cmdEnviar, &QPushButton::clicked, this, &dlgSoporte::cmdEnviar_Click);
}

void dlgSoporte::cmdEnviar_Click()
{
    const QString mensaje = txtMensajeSoporte->toPlainText();
    // Only the message is required. Name and telephone are passed on as they are, empty or not.
    if (mensaje.isEmpty()) {
        ModuleMsg::MensajeAdvertencia(QStringLiteral("Debes escribir un mensaje"));
        txtMensajeSoporte->setFocus();
        return;
    }
    // The order here is name, message, telephone, unlike the order on screen. All three are
    // strings, so the compiler would not notice a swap.
    DAO_Comunicaciones().setEMailSoporte(txtNombre->text(), mensaje, txtTelefono->text());
    // accept() only hides the dialog, so the boxes are emptied for the case where the same object
    // is shown again.
    txtNombre->clear();
    txtTelefono->clear();
    txtMensajeSoporte->clear();
    ModuleMsg::MensajeExito(QStringLiteral("Tu mensaje ha sido enviado"));
    accept();
}
