/*
 * Answers the program's requests for messages, confirmations, numbers and texts with modal
 * windows. After instalar, requests come in through ModuleMsg, PreguntaCancelable and
 * PeticionDigitos. Most answers build a dialog on the stack over the active window, prepare it,
 * block in exec and then read the result from the dialog's members, so it must be read before the
 * dialog goes out of scope. MensajeSimple uses a QMessageBox instead and maps the pressed button
 * to a RespuestaMensaje.
 */
#include "ui/touch/DialogosTactiles.h"

#include "foundation/base/PeticionDigitos.h"
#include "foundation/base/PreguntaCancelable.h"
#include "ui/touch/dglMsgBox.h"
#include "ui/touch/EstiloTactil.h"
#include "ui/touch/dglNumberBox.h"
#include "ui/touch/dlgInputBox.h"

#include <QApplication>
#include <QAbstractButton>
#include <QList>
#include <QMessageBox>

namespace {

QWidget* ventanaActiva()
{
    // Null when no window of the application is active; the dialog then opens without a parent.
    return QApplication::activeWindow();
}

bool mostrarMensaje(int tipo, const QString& texto, const QString& titulo)
{
    dglMsgBox caja(tipo, ventanaActiva());
    caja.Preparar(texto, titulo);
    caja.exec();
    return caja.seleccion;
}

} // namespace

bool DialogosTactiles::MensajeConfirmacion(const QString& texto, const QString& titulo)
{
    return mostrarMensaje(dglMsgBox::Pregunta, texto, titulo);
}

void DialogosTactiles::MensajeExito(const QString& texto, const QString& titulo)
{
    mostrarMensaje(dglMsgBox::Exito, texto, titulo);
}

void DialogosTactiles::MensajeAdvertencia(const QString& texto, const QString& titulo)
{
    mostrarMensaje(dglMsgBox::Advertencia, texto, titulo);
}

double DialogosTactiles::PedirNumero(const QString& etiqueta, const QString& titulo, double cantidad,
                                     int tipoNumero, double limite)
{
    dglNumberBox caja(cantidad, ventanaActiva());
    caja.Preparar(etiqueta, titulo, tipoNumero, limite);
    caja.exec();
    // Returned however the window was closed, as the result of exec is not looked at.
    return caja.cantidad;
}

RespuestaMensaje DialogosTactiles::MensajeSimple(const QString& texto, const QString& titulo, IconoMensaje icono,
                                                 BotonesMensaje botones)
{
    QMessageBox caja(ventanaActiva());
    caja.setWindowTitle(titulo);
    caja.setText(texto);
    switch (icono) {
    case IconoMensaje::Informacion:
        caja.setIcon(QMessageBox::Information);
        break;
    case IconoMensaje::Exclamacion:
        caja.setIcon(QMessageBox::Warning);
        break;
    case IconoMensaje::Critico:
        caja.setIcon(QMessageBox::Critical);
        break;
    case IconoMensaje::Pregunta:
        caja.setIcon(QMessageBox::Question);
        break;
    case IconoMensaje::Ninguno:
        break;
    }
    struct Boton {
        QMessageBox::StandardButton boton;
        const char* texto;
        RespuestaMensaje respuesta;
    };
    // The order matters: the last entry is also the answer when no listed button matches. Each
    // case must fill the list, because last() on an empty one is invalid, so a new BotonesMensaje
    // value needs its own case.
    QList<Boton> lista;
    switch (botones) {
    case BotonesMensaje::Aceptar:
        lista = {{QMessageBox::Ok, "Aceptar", RespuestaMensaje::Aceptar}};
        break;
    case BotonesMensaje::AceptarCancelar:
        lista = {{QMessageBox::Ok, "Aceptar", RespuestaMensaje::Aceptar},
                 {QMessageBox::Cancel, "Cancelar", RespuestaMensaje::Cancelar}};
        break;
    case BotonesMensaje::SiNo:
        lista = {{QMessageBox::Yes, "Sí", RespuestaMensaje::Si}, {QMessageBox::No, "No", RespuestaMensaje::No}};
        break;
    case BotonesMensaje::SiNoCancelar:
        lista = {{QMessageBox::Yes, "Sí", RespuestaMensaje::Si},
                 {QMessageBox::No, "No", RespuestaMensaje::No},
                 {QMessageBox::Cancel, "Cancelar", RespuestaMensaje::Cancelar}};
        break;
    }
    for (const Boton& b : lista) {
        caja.addButton(b.boton);
        // Replaces Qt's own label, which depends on the installed translations. The texts are
        // decoded as UTF-8 because "Sí" is not plain ASCII.
        caja.button(b.boton)->setText(QString::fromUtf8(b.texto));
        caja.button(b.boton)->setMinimumSize(96, EstiloTactil::kLadoMinimo);
    }
    const int pulsado = caja.exec();
    // For a standard button exec returns its StandardButton value, so it can be compared directly.
    for (const Boton& b : lista)
        if (pulsado == b.boton)
            return b.respuesta;
    // Closed with the window's own button: the last choice (No, Cancelar) or Aceptar alone.
    return lista.last().respuesta;
}

void DialogosTactiles::instalar()
{
    // Static because its address is handed to ModuleMsg and must outlive this call. Calling
    // instalar again binds the same object.
    static DialogosTactiles dialogos;
    ModuleMsg::vincular(&dialogos);
    PreguntaCancelable::vincular([](const QString& texto, const QString& titulo) {
        dglMsgBox caja(dglMsgBox::Pregunta, ventanaActiva());
        caja.conCancelar();
        caja.Preparar(texto, titulo);
        caja.exec();
        // Three outcomes are possible here, which the yes-or-no seleccion used by mostrarMensaje
        // could not tell apart.
        return caja.respuesta;
    });
    // Digits that name something, on the same number box, given back as typed.
    PeticionDigitos::vincular([](const QString& etiqueta, const QString& titulo, const QString& actual) {
        dglNumberBox caja(0, ventanaActiva());
        // The current value goes in as text, since a number would turn 007 into 7.
        caja.PrepararDigitos(etiqueta, titulo, actual);
        caja.exec();
        return caja.digitos;
    });
}

// The input box with its on-screen keyboard: a touch station has no other keys.
QString DialogosTactiles::PedirTexto(const QString& pregunta, const QString& titulo, const QString& defecto)
{
    return dlgInputBox::InputBox(pregunta, titulo, defecto);
}
