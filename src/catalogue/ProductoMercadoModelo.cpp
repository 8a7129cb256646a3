/*
 * Registers a shop product from a short form. leerGrupos fills the groups and clears the choice,
 * elegirGrupo turns a pressed button into codigoElegido, and grabar needs that code before it
 * looks at the price and stores. The chosen code outlives grabar, whatever the outcome, so further
 * products fall under the same group until another is pressed or the groups are read again.
 */
#include "catalogue/ProductoMercadoModelo.h"

#include "catalogue/DAO_Productos.h"
#include "catalogue/NumerosCatalogo.h"
#include "foundation/base/ModuleMsg.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/db/DatabaseError.h"
#include "inventory/DAO_PUCAB.h"
#include "settings/VariablesGlobales.h"

void ProductoMercadoModelo::leerGrupos()
{
    grupos = DAO_PUCAB().getCodigosNivel(2);
    if (grupos.isEmpty())
        grupos << CodigoNombre{};
    codigoElegido.clear();
}

void ProductoMercadoModelo::elegirGrupo(int indice)
{
    // Group "41" gives "4111".
    codigoElegido = grupos.value(indice).codigo + QStringLiteral("11");
}

bool ProductoMercadoModelo::grabar(const QString& nombre, const QString& precio, const QString& codigoBarras)
{
    bool esNumero = false;
    // This plain reading only tells whether the text is a number, so that a text that is none asks
    // for a price while a number the price rule refuses gets that rule's own message.
    NumeroTexto::leer(precio, &esNumero);
    // The price is pesos: "20,000" is not twenty pesos.
    const NumeroTexto::ValorTecleado leido = NumerosCatalogo::precioCelda(precio);
    const double valor = leido.valor;
    QString falta;
    // The first failing check decides the message. precioCelda accepts 0 and reads an empty box as
    // 0, but a product needs a price here, so both are turned down.
    if (nombre.trimmed().isEmpty())
        falta = QStringLiteral("Debe escribir un nombre de producto");
    else if (codigoElegido.isEmpty())
        falta = QStringLiteral("Debe seleccionar un codigo de producto");
    else if (!esNumero || (leido.valido && valor == 0))
        falta = QStringLiteral("Debe escribir un precio de producto");
    else if (!leido.valido)
        falta = leido.mensaje;
    if (!falta.isEmpty()) {
        ModuleMsg::MensajeSimple(falta, NombreEstablecimiento, IconoMensaje::Exclamacion);
        return false;
    }
    RegistroProducto p;
    p.NombreProducto = nombre.toUpper();
    p.Negocio = QStringLiteral("NN");
    p.Categoria = QStringLiteral("NN");
    p.PrecioUnidad = valor;
    p.CodigoAB = codigoElegido;
    p.CodigoClasificacion = codigoElegido.toInt();
    p.CodigoBarras = codigoBarras;
    // Any regime text other than exactly "Simplificado" takes tax index 1.
    p.ImpX = Regimen == QLatin1String("Simplificado") ? 0 : 1;
    p.ImpVr = 0;
    int codigo = 0;
    try {
        codigo = DAO_Productos().RegistrarProducto(p, QString());
    } catch (const DatabaseError&) {
        codigo = 0; // the insert rolled back; the entries stay for another try
    }
    // A caught database error has become code 0, so it shares this check and message with an
    // insert that answers no valid code.
    if (codigo <= 0) {
        ModuleMsg::MensajeSimple(QStringLiteral("Error en el registro"), NombreEstablecimiento,
                                 IconoMensaje::Critico);
        return false;
    }
    ModuleMsg::MensajeSimple(QStringLiteral("El Registro se Hizo Correctamente"), NombreEstablecimiento,
                             IconoMensaje::Informacion);
    return true;
}
