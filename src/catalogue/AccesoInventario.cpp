/*
 * Reads and writes ingredient rows in INSUMOS, along with the inventory lists, preparations and
 * classifications that go with them. A base item is a row whose Padre equals its own codigo, and
 * its presentations carry the item's code as Padre; registrar, eliminar and primeraPresentacion
 * all depend on that. Inserts and updates are written first, then logged and queued for the
 * central server by anotarYEncolar, while deletions are queued before the rows go. nuevoCodigo
 * supplies the code when registrar gets a record without one.
 */
#include "catalogue/AccesoInventario.h"

#include "foundation/DAO_Comunicaciones.h"
#include "foundation/RstADO.h"
#include "foundation/clsConnAdmin.h"
#include "orders/DAO_Correcciones.h"
#include "settings/VariablesGlobales.h"

namespace
{

const QString kCentral = QString::fromLatin1(DAO_Comunicaciones::kServidorCentral);
constexpr int kTablaInsumos = 1;

double numeroO(const QVariant& v, double siNo)
{
    // The fallback covers both null and text that is not a number. A stored 0 is a valid number
    // and stays 0, even where the fallback is 1.
    bool ok = false;
    const double n = v.toDouble(&ok);
    return (v.isNull() || !ok) ? siNo : n;
}

// Logs the change and queues the row as it now stands.
void anotarYEncolar(const QString& codigo, const QString& nombre, const QString& accion)
{
    DAO_Correcciones().registrar(codigo + QStringLiteral(" - ") + nombre, accion, QStringLiteral("Insumos"),
                                 1, QStringLiteral("0"), QStringLiteral("0"));
    // Reading the row back puts its full set of columns in the queue, including those modificar
    // does not write. It must therefore run after the insert or update.
    Recordset fila = ConexionBD->Query(QStringLiteral("SELECT * FROM INSUMOS WHERE codigo = ?"), {codigo});
    DAO_Comunicaciones().setComunicacion(fila, kTablaInsumos, QStringLiteral("A"), kCentral);
}

} // namespace

namespace AccesoInventario
{

QString codigoNormalizado(const QVariant& valor)
{
    // Surrounding blanks are dropped too: " 0012 " becomes "12", while "A01" is no whole number
    // and stays "A01". Null gives an empty text.
    const QString texto = valor.isNull() ? QString() : valor.toString().trimmed();
    bool ok = false;
    const qlonglong n = texto.toLongLong(&ok);
    return ok ? QString::number(n) : texto;
}

InsumoGemelo leer(const QString& codigo)
{
    InsumoGemelo r;
    Recordset rs = ConexionBD->Query(QStringLiteral("SELECT * FROM INSUMOS WHERE codigo = ?"), {codigo});
    // Without a row the record keeps its defaults, so callers can recognise the case by the empty
    // codigo.
    if (RstADO::RsVacio(rs))
        return r;
    r.codigo = codigoNormalizado(rs.Fields(QStringLiteral("codigo")));
    r.nombre = rs.texto(QStringLiteral("nombre"));
    r.Inventario = rs.Fields(QStringLiteral("Inventario")).toInt();
    r.Categoria = rs.texto(QStringLiteral("Categoria"));
    r.medida = rs.texto(QStringLiteral("medida"));
    r.cantidad = numeroO(rs.Fields(QStringLiteral("cantidad")), 1);
    r.Costo = numeroO(rs.Fields(QStringLiteral("Costo")), 0);
    r.CostoEstimado = numeroO(rs.Fields(QStringLiteral("CostoEstimado")), 0);
    r.EsProducto = rs.Fields(QStringLiteral("EsProducto")).toInt() != 0;
    // The classification is cut from the normalised code, so 11050012 gives "1105".
    r.CodigoCategoria = r.codigo.left(4);
    return r;
}

QString nuevoCodigo(const QString& prefijo)
{
    // The prefix itself is left out: if only "1105" exists, the result is the first code below it
    // and not 1106.
    Recordset rs =
        ConexionBD->Query(QStringLiteral("SELECT codigo FROM INSUMOS WHERE codigo LIKE ? AND codigo <> ?"),
                          {prefijo + QLatin1Char('%'), prefijo});
    qlonglong mayor = -1;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString texto = rs.texto(QStringLiteral("codigo"));
        bool ok = false;
        const qlonglong n = texto.toLongLong(&ok);
        // LIKE would take "_" and "%" in a prefix as wildcards: keep only true prefixes.
        if (!texto.startsWith(prefijo))
            continue;
        // Codes are compared as numbers, because as text "11059" would rank above "110510". Codes
        // that are not numeric are passed over.
        if (ok && n > mayor)
            mayor = n;
    }
    // With 11050001 and 11050012 under prefix 1105, the next code is 11050013. A gap between
    // existing codes is not filled.
    if (mayor >= 0)
        return QString::number(mayor + 1);
    // The first code is the prefix, then zeros, then a 1, with the part after the prefix as wide
    // as the setting: prefix 1105 and 4 digits give 11050001. A setting of 0 or less counts as 4.
    const int digitos = DigitosCodigoInv > 0 ? DigitosCodigoInv : 4;
    return prefijo + QString(digitos - 1, QLatin1Char('0')) + QLatin1Char('1');
}

QString registrar(const InsumoGemelo& insumo)
{
    QString codigo = insumo.codigo.trimmed();
    if (codigo.isEmpty() || codigo == QLatin1String("0"))
        codigo = nuevoCodigo(insumo.CodigoCategoria.left(4));
    // The code is bound twice, the second time as Padre, which makes the new row a base item and
    // not a presentation.
    ConexionBD->comando(
        QStringLiteral("INSERT INTO INSUMOS (codigo, nombre, cantidad, Categoria, medida, Inventario, "
                       "Costo, CostoEstimado, Padre, EsProducto) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {codigo, insumo.nombre, insumo.cantidad, insumo.Categoria, insumo.medida, insumo.Inventario,
         insumo.Costo, insumo.CostoEstimado, codigo, insumo.EsProducto ? 1 : 0});
    anotarYEncolar(codigo, insumo.nombre, QStringLiteral("Nuevo Insumo"));
    return codigo;
}

void modificar(const InsumoGemelo& insumo)
{
    const int filas = ConexionBD->comando(
        QStringLiteral(
            "UPDATE INSUMOS SET nombre = ?, EsProducto = ?, Costo = ?, Inventario = ? WHERE codigo = ?"),
        {insumo.nombre, insumo.EsProducto ? 1 : 0, insumo.Costo, insumo.Inventario, insumo.codigo});
    // Log and queue depend on the number of rows the update reports, so an unknown code leaves no
    // trace in either.
    if (filas > 0)
        anotarYEncolar(insumo.codigo, insumo.nombre, QStringLiteral("Modifica Insumo"));
}

void eliminar(const QString& codigo)
{
    // The rows are fetched before the DELETE because each queued deletion is built from the row's
    // contents. The condition on Padre brings in the presentations as well.
    Recordset filas = ConexionBD->Query(
        QStringLiteral("SELECT * FROM INSUMOS WHERE codigo = ? OR Padre = ? ORDER BY codigo"),
        {codigo, codigo});
    DAO_Comunicaciones outbox;
    for (; !filas.Eof(); filas.MoveNext())
        outbox.setComunicacion(filas, kTablaInsumos, QStringLiteral("E"), kCentral);
    ConexionBD->comando(QStringLiteral("DELETE FROM INSUMOS WHERE codigo = ? OR Padre = ?"),
                        {codigo, codigo});
}

int numeroListaInventario(const QString& nombre)
{
    // Names are stored in capitals by the insert below, so the search text is capitalised to match
    // them.
    const QString buscado = nombre.toUpper();
    Recordset rs = ConexionBD->Query(
        QStringLiteral("SELECT NOMBRE, DESCRIPCION FROM XX0100 WHERE LEFT(NOMBRE, 10) = 'Inventario'"));
    int mayor = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
        bool ok = false;
        // "Inventario" has 10 characters, so what follows is the list number: "Inventario3" gives
        // 3. Rows without a number there are skipped.
        const int n = rs.texto(QStringLiteral("NOMBRE")).mid(10).trimmed().toInt(&ok);
        if (!ok)
            continue;
        if (rs.texto(QStringLiteral("DESCRIPCION")) == buscado)
            return n;
        mayor = qMax(mayor, n);
    }
    // A new list takes the highest number found plus one: with lists 1 and 4 it becomes
    // "Inventario5", and with none "Inventario1".
    ConexionBD->comando(QStringLiteral("INSERT INTO XX0100 (NOMBRE, DESCRIPCION) VALUES (?, ?)"),
                        {QStringLiteral("Inventario%1").arg(mayor + 1), buscado});
    return mayor + 1;
}

PresentacionInsumo primeraPresentacion(const QString& codigo)
{
    // Padre <> codigo keeps out the item itself, which is its own parent.
    Recordset rs =
        ConexionBD->Query(QStringLiteral("SELECT codigo, nombre, cantidad FROM INSUMOS "
                                         "WHERE Padre <> codigo AND Padre = ? ORDER BY codigo LIMIT 1"),
                          {codigo});
    PresentacionInsumo p;
    if (RstADO::RsVacio(rs)) {
        p.codigo = codigo;
        return p;
    }
    p.codigo = codigoNormalizado(rs.Fields(QStringLiteral("codigo")));
    p.nombre = rs.texto(QStringLiteral("nombre"));
    p.cantidad = numeroO(rs.Fields(QStringLiteral("cantidad")), 1);
    return p;
}

void registrarPreparacion(const QString& codigo)
{
    // Looking first keeps a repeated call from adding a second row.
    if (RstADO::RsVacio(
            ConexionBD->Query(QStringLiteral("SELECT CODIGO FROM PREPARACIONES WHERE CODIGO = ?"), {codigo})))
        ConexionBD->comando(QStringLiteral("INSERT INTO PREPARACIONES (CODIGO) VALUES (?)"), {codigo});
}

QString codigoPadre(const QString& codigo)
{
    bool ok = false;
    // Passing the prefix through a number drops its leading zeros before the lookup. A prefix that
    // is not numeric ends here with an empty text and no query.
    const qlonglong prefijo = codigo.left(LongitudPrefijoInventario).toLongLong(&ok);
    if (!ok)
        return QString();
    Recordset rs = ConexionBD->Query(QStringLiteral("SELECT Codigo, Nombre FROM PUAB WHERE Codigo = ?"),
                                     {QString::number(prefijo)});
    if (RstADO::RsVacio(rs))
        return QString();
    return rs.texto(QStringLiteral("Codigo")) + QStringLiteral(" | ") + rs.texto(QStringLiteral("Nombre"));
}

} // namespace AccesoInventario
