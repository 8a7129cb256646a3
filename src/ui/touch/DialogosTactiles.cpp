#include "ui/touch/DialogosTactiles.h"

#include "ui/touch/dglMsgBox.h"
#include "ui/touch/dglNumberBox.h"

#include <QApplication>

namespace {

QWidget* ventanaActiva()
{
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
    return caja.cantidad;
}

void DialogosTactiles::instalar()
{
    static DialogosTactiles dialogos;
    ModuleMsg::vincular(&dialogos);
}
