/*
 * Keeps the one product being edited and carries out its search, creation, change and deletion.
 * tomarFila or tomarNombre loads registro and sets the flags that say what can be shown; grabar
 * and modificar then check the entries, copy them into registro and pass it to the product DAO,
 * while eliminar passes only its code. All three report through message boxes. They differ in when
 * they call reiniciar: grabar only after success, modificar after any write attempt, eliminar on
 * every path.
 */
#include "screens/catalogue/AdProductoModelo.h"

#include "catalogue/DAO_Productos.h"
#include "foundation/base/ModuleMsg.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/Recordset.h"
#include "inventory/DAO_Inventar.h"
#include "settings/DAO_XX0100.h"
#include "settings/VariablesGlobales.h"
#include "ui/touch/TituloPrograma.h"

namespace
{

const QString kSeleccione = QStringLiteral("Seleccione Uno");

// A combo still showing its prompt holds nothing.
QString textoCombo(const QString& texto)
{
    // Trimming comes first, so the prompt is recognised even with spaces around it and a real
    // value comes back without them.
    const QString t = texto.trimmed();
    return t == kSeleccione ? QString() : t;
}

void aviso(const QString& texto, IconoMensaje icono)
{
    ModuleMsg::MensajeSimple(texto, NombreEstablecimiento, icono);
}

// The result says whether valor may be used; on false the callers refuse the entry or put 0 in its
// place.
bool numero(const QString& texto, double& valor)
{
    bool ok = false;
    valor = NumeroTexto::leer(texto, &ok);
    return ok;
}

} // namespace

bool AdProductoModelo::detal()
{
    return ModoFuncionamiento == 4;
}

// In retail mode the second column holds a percentage for each numbered price; otherwise it holds
// a money price for each day or event. textosNiveles formats the values to match.
QStringList AdProductoModelo::titulosNiveles()
{
    return detal() ? QStringList{QStringLiteral("Precio"), QStringLiteral("Porcentaje")}
                   : QStringList{QStringLiteral("Dia"), QStringLiteral("Precio")};
}

// A caption's position is also its index in registro.Precios: Domingo is 0 and Evento 2 is 8.
// Reordering the list would attach stored prices to other captions.
QStringList AdProductoModelo::etiquetasNiveles()
{
    if (detal())
        return {QStringLiteral("Precio1"), QStringLiteral("Precio2"), QStringLiteral("Precio3"),
                QStringLiteral("Precio4")};
    return {QStringLiteral("Domingo"),   QStringLiteral("Lunes"),    QStringLiteral("Martes"),
            QStringLiteral("Miercoles"), QStringLiteral("Jueves"),   QStringLiteral("Viernes"),
            QStringLiteral("Sabado"),    QStringLiteral("Evento 1"), QStringLiteral("Evento 2")};
}

void AdProductoModelo::reiniciar()
{
    registro = RegistroProducto();
    verRegistro = verGrabar = verModificar = verEliminar = false;
    nombreFijo = false;
    tipos.clear();
    Recordset rs = DAO_XX0100().lista_Tipos_Impuesto();
    for (; rs.isOpen() && !rs.Eof(); rs.MoveNext()) {
        const QString descripcion = rs.texto(QStringLiteral("descripcion"));
        // Skipped kinds take no position in tipos, and grabar and modificar store the position
        // plus one, so filtering or sorting differently here would change the number saved for a
        // kind.
        if (descripcion == QLatin1String("Ninguno"))
            continue;
        const bool sinTasa = NumeroTexto::leer(rs.texto(QStringLiteral("Vr"))) <= 0;
        // A kind with rate 19 asks for no value; one with rate 0 does, unless it is "Excento",
        // where zero is the real rate.
        tipos << TipoImpuesto{descripcion, sinTasa && descripcion != QLatin1String("Excento")};
    }
}

void AdProductoModelo::tomarFila(const QString& codigo)
{
    // An empty name in the returned record is the sign that no product has this code.
    registro = DAO_Productos().getProducto(codigo, 0);
    if (registro.NombreProducto.isEmpty()) {
        // An ingredient that is not yet a product.
        const RegistroInsumo insumo = DAO_Inventar().getInsumo(codigo, false);
        registro.NombreProducto = insumo.nombre;
        registro.CodigoAB = insumo.codigo.isEmpty() ? codigo : insumo.codigo;
        // A category that is not a number becomes 0; mostrarRegistro copies it to clasificacion,
        // and grabar refuses 0 until a classification is chosen.
        registro.CodigoClasificacion = insumo.CodigoCategoria.toInt();
        registro.NombreClasificacion = insumo.NombreCategoria;
        registro.Precios = {};
        verGrabar = true;
        verModificar = verEliminar = false;
    } else {
        verGrabar = false;
        verModificar = verEliminar = true;
    }
    // This comes last because it derives the classification text and the use check from the
    // finished registro.
    mostrarRegistro();
}

void AdProductoModelo::tomarNombre(const QString& texto)
{
    // The lookup works on its own copy, so a new product gets the name exactly as it was typed.
    QString nombre = texto;
    RegistroProducto encontrado = DAO_Productos().getProductoNombre(nombre);
    verRegistro = true;
    if (!encontrado.NombreProducto.isEmpty()) {
        // The name search only supplies the code; the full record is read again by that code.
        registro = DAO_Productos().getProducto(encontrado.CodigoAB, 0);
        mostrarRegistro();
        return;
    }
    // clasificacion is not touched on this path, so a classification chosen earlier still applies
    // to the new product.
    registro = RegistroProducto();
    registro.NombreProducto = texto;
    nombreFijo = true;
    verGrabar = true;
}

// An empty code changes only the text shown and leaves the number in clasificacion. A code that is
// not a number gives 0, which grabar treats as none chosen.
void AdProductoModelo::elegirClasificacion(const QString& codigo, const QString& nombre)
{
    textoClasificacion = codigo + QLatin1Char(' ') + nombre;
    if (!codigo.isEmpty())
        clasificacion = codigo.toInt();
}

void AdProductoModelo::mostrarRegistro()
{
    verRegistro = true;
    textoClasificacion =
        QString::number(registro.CodigoClasificacion) + QLatin1Char(' ') + registro.NombreClasificacion;
    clasificacion = registro.CodigoClasificacion;
    // Deleting is offered only while the product has no use today; eliminar asks again, since that
    // can change while the record is open.
    eliminarHabilitado = !DAO_Inventar().getUsoHoy(registro.CodigoAB);
}

// Gives four or nine texts, following the captions of the current mode, so Precios must have at
// least that many places.
QStringList AdProductoModelo::textosNiveles() const
{
    QStringList textos;
    for (int i = 0; i < etiquetasNiveles().size(); ++i) {
        const double v = registro.Precios[static_cast<size_t>(i)];
        textos << (detal() ? NumeroTexto::escribirSimple(v) : Utilidades::FormatoMoneda(v));
    }
    return textos;
}

void AdProductoModelo::leerNiveles(const Entradas& e)
{
    // Levels the grid does not show (five to nine in retail mode) keep what the record holds.
    for (int i = 0; i < e.niveles.size() && i < 9; ++i) {
        double v = 0;
        registro.Precios[static_cast<size_t>(i)] = numero(e.niveles[i], v) ? v : 0;
    }
}

bool AdProductoModelo::grabar(const Entradas& e)
{
    double precio = 0;
    const QString negocio = textoCombo(e.negocio);
    // The checks run in order and the first failure supplies the only message. registro is not
    // changed until all of them pass.
    QString falta;
    if (e.busqueda.trimmed().isEmpty())
        falta = QStringLiteral("Debe escribir un nombre de producto");
    else if (clasificacion == 0)
        falta = QStringLiteral("Debe seleccionar un codigo de producto");
    else if (!numero(e.precio, precio) || precio == 0)
        falta = QStringLiteral("Debe escribir un precio de producto");
    else if (negocio.isEmpty())
        falta = QStringLiteral("Debe escribir un nombre de negocio");
    if (!falta.isEmpty()) {
        aviso(falta, IconoMensaje::Exclamacion);
        return false;
    }
    registro.NombreProducto = e.busqueda.trimmed().toUpper();
    registro.Negocio = negocio.toUpper();
    registro.Categoria = textoCombo(e.categoria).toUpper();
    registro.PrecioUnidad = precio;
    registro.CodigoClasificacion = clasificacion;
    // An empty code, "0" or one that is not a number all read as 0; the product then takes the
    // classification number, so classification 12 gives code "12".
    if (registro.CodigoAB.toLongLong() == 0)
        registro.CodigoAB = QString::number(clasificacion);
    registro.CodigoBarras = e.codigoBarras.trimmed();
    if (Regimen != QLatin1String("Simplificado")) {
        // Positions start at 0 and stored kinds at 1: position 2 is stored as 3, and no choice
        // (-1) is stored as 1. Only kind 3 keeps a typed value.
        registro.ImpX = e.impuesto < 0 ? 1 : e.impuesto + 1;
        double valor = 0;
        registro.ImpVr = registro.ImpX == 3 && numero(e.valorImpuesto, valor) ? valor : 0;
    } else {
        registro.ImpX = 0;
        registro.ImpVr = 0;
    }
    leerNiveles(e);
    int codigo = 0;
    try {
        codigo = DAO_Productos().RegistrarProducto(registro, rutaImagen);
    } catch (const DatabaseError& error) {
        aviso(QStringLiteral("Error en el registro\n") + error.text(), IconoMensaje::Critico);
        return false;
    }
    // A failed write can also come back as code 0 without an exception. Both failures return
    // before reiniciar, so the record stays for another try.
    if (codigo == 0) {
        aviso(QStringLiteral("Error en el registro"), IconoMensaje::Critico);
        return false;
    }
    aviso(QStringLiteral("El Registro se Hizo Correctamente"), IconoMensaje::Informacion);
    reiniciar();
    return true;
}

bool AdProductoModelo::modificar(const Entradas& e)
{
    double precio = 0;
    const QString negocio = textoCombo(e.negocio);
    const QString categoria = textoCombo(e.categoria);
    QString falta;
    // The name comes from the record's name box here, not from the search box as in grabar; the
    // price must be above zero and a category is required.
    if (e.nombre.trimmed().isEmpty())
        falta = QStringLiteral("Debe seleccionar un nombre de producto");
    else if (!numero(e.precio, precio) || precio <= 0)
        falta = QStringLiteral("Debe escribir un precio de producto");
    else if (negocio.isEmpty())
        falta = QStringLiteral("Debe escribir un Area de preparacion");
    else if (categoria.isEmpty())
        falta = QStringLiteral("Debe escribir una categoria");
    if (!falta.isEmpty()) {
        aviso(falta, IconoMensaje::Critico);
        return false;
    }
    registro.NombreProducto = e.nombre.trimmed().toUpper();
    registro.Negocio = negocio.toUpper();
    registro.Categoria = categoria.toUpper();
    registro.PrecioUnidad = precio;
    // No choice (-1) is stored as 0 here, while position 0 becomes 1 and position 2 becomes 3.
    registro.ImpX = e.impuesto < 0 ? 0 : e.impuesto + 1;
    double valor = 0;
    // The range is tested before tipos is indexed, so -1 or a position beyond the list counts as
    // not "Al Consumo" and stores a value of 0.
    const bool alConsumo = e.impuesto >= 0 && e.impuesto < tipos.size() &&
                           tipos[e.impuesto].descripcion == QLatin1String("Al Consumo");
    registro.ImpVr =
        alConsumo &&
                numero(e.valorImpuesto.trimmed().isEmpty() ? QStringLiteral("0") : e.valorImpuesto, valor)
            ? valor
            : 0;
    registro.CodigoBarras = e.codigoBarras.trimmed();
    leerNiveles(e);
    bool hecho = false;
    try {
        hecho = DAO_Productos().ModificarProducto(registro, rutaImagen);
    } catch (const DatabaseError&) {
        // An exception is turned into the same false that the DAO can return, so both end in one
        // error message.
        hecho = false;
    }
    ModuleMsg::MensajeSimple(hecho ? QStringLiteral("El Registro se Hizo Correctamente")
                                   : QStringLiteral("Error en el registro"),
                             TituloPrograma(), IconoMensaje::Ninguno);
    // The form is reset after a failed write too, so the product has to be searched again.
    reiniciar();
    return hecho;
}

void AdProductoModelo::eliminar(const Entradas& e)
{
    QString falta;
    if (DAO_Inventar().getUsoHoy(registro.CodigoAB))
        falta = QStringLiteral("El producto esta en uso, no lo puede eliminar");
    else if (e.busqueda.trimmed().isEmpty())
        falta = QStringLiteral("Debe escribir un nombre de producto");
    else if (e.precio.trimmed().isEmpty())
        falta = QStringLiteral("Debe escribir un precio de producto");
    else if (textoCombo(e.negocio).isEmpty())
        falta = QStringLiteral("Debe escribir un nombre de negocio");
    if (!falta.isEmpty()) {
        aviso(falta, IconoMensaje::Exclamacion);
    } else if (ModuleMsg::MensajeSimple(QStringLiteral("Esta seguro que quiere eliminar el producto"),
                                        NombreEstablecimiento, IconoMensaje::Pregunta,
                                        BotonesMensaje::SiNo) == RespuestaMensaje::Si) {
        // This second answer only sets how far the deletion goes; answering no still deletes the
        // product.
        const bool total =
            ModuleMsg::MensajeSimple(
                QStringLiteral("¿Desea tambien, eliminar el producto de la lista de Insumos?"),
                NombreEstablecimiento, IconoMensaje::Pregunta, BotonesMensaje::SiNo) == RespuestaMensaje::Si;
        bool hecho = false;
        try {
            hecho = DAO_Productos().Eliminar(registro.CodigoAB, total);
        } catch (const DatabaseError&) {
            hecho = false;
        }
        if (hecho)
            ModuleMsg::MensajeSimple(QStringLiteral("La Eliminacion se Hizo Correctamente"), TituloPrograma(),
                                     IconoMensaje::Ninguno);
        else
            ModuleMsg::MensajeSimple(QStringLiteral("Error en el proceso"), TituloPrograma(),
                                     IconoMensaje::Critico);
    }
    reiniciar();
}
