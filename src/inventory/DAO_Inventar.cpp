/*
 * Reads, numbers, saves and deletes the ingredient rows of INSUMOS, where Padre ties a
 * presentation to its base ingredient. Lookups by code or name share one reader, which also
 * records the row it read in two global variables. Saving runs in a transaction that also covers
 * the correction log, the outbox and the preparation entry; saving a base ingredient with detail
 * goes on to its presentations, which pass through the same register and modify methods. Rows are
 * queued after being written but before being deleted, because the outbox is fed from a recordset.
 */
#include "inventory/DAO_Inventar.h"

#include "foundation/base/NumeroTexto.h"
#include "foundation/base/Reloj.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/clsConnAdmin.h"
#include "foundation/sync/DAO_Comunicaciones.h"
#include "inventory/BaseInventario.h"
#include "inventory/DAO_PUCAB.h"
#include "inventory/DAO_Rzs.h"
#include "settings/VariablesGlobales.h"
#include "users/RegistroCorrecciones.h"

#include <optional>

using namespace BaseInventario;

// Stored code and unit of the last ingredient that leerInsumo found; a search without result
// leaves them as they were. Saving presentations also reads ingredients, so afterwards these may
// name a presentation instead of the base.
QString CodigoInsumoActual;
QString MedidaInsumoActual;

namespace
{

const QString kCentral = QString::fromLatin1(DAO_Comunicaciones::kServidorCentral);

// Outbox table code of the ingredient master.
constexpr int kTablaInsumos = 1;
// Attempts at numbering a new ingredient when another station takes the same code meanwhile.
constexpr int kIntentosNumeracion = 5;

// A setting of 0 or less falls back to 4, which keeps the zero padding in NuevoCodigo from getting
// a negative length.
int digitosCodigo()
{
    return DigitosCodigoInv > 0 ? DigitosCodigoInv : 4;
}

// Accepts the words "true" and "verdadero" in any case as well as any non-zero number; other text
// counts as false.
bool esVerdadero(const QVariant& v)
{
    if (v.isNull())
        return false;
    const QString t = v.toString().trimmed().toLower();
    if (t == QLatin1String("true") || t == QLatin1String("verdadero"))
        return true;
    return numeroO(v) != 0.0;
}

bool existeCodigo(const QString& codigo)
{
    return !bd().Query(QStringLiteral("SELECT 1 FROM INSUMOS WHERE codigo = ?"), {texto(codigo)}).Eof();
}

// Starts from the first row wherever the cursor stands, and makes one outbox entry per row.
void encolar(Recordset& rs, const QString& funcion)
{
    DAO_Comunicaciones outbox;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        outbox.setComunicacion(rs, kTablaInsumos, funcion, kCentral);
}

// An ingredient without a valid count date gets 2001-01-01, the same date RegistrarInsumo gives a
// new row.
QString fechaConteo(const QDate& fecha)
{
    return fecha.isValid() ? fecha.toString(QStringLiteral("yyyy-MM-dd")) : QStringLiteral("2001-01-01");
}

} // namespace

// Takes the highest code under the prefix plus one. With prefix 1401 and four digits the first
// code is 14010001, and after 14010037 comes 14010038. After 14019999 the sum is 14020000, which
// no longer starts with 1401, so it throws. The number is not reserved: RegistrarInsumo handles
// the case of another station taking it first.
qlonglong DAO_Inventar::NuevoCodigo(const QString& prefijo)
{
    const QString p = prefijo.trimmed();
    if (!sonDigitos(p))
        throw DatabaseError(0, QStringLiteral("El prefijo de categoría \"%1\" no es un número").arg(prefijo));
    // The row whose code is the bare prefix is left out, as it is not part of the sequence.
    Recordset rs = bd().Query(
        QStringLiteral("SELECT MAX(codigo) AS COD FROM INSUMOS WHERE codigo LIKE ? AND codigo <> ?"),
        {p + QLatin1Char('%'), p});
    if (rs.Eof() || rs.Fields(0).isNull())
        return (p + QString(digitosCodigo() - 1, QLatin1Char('0')) + QLatin1Char('1')).toLongLong();
    const QString maximo = rs.texto(QStringLiteral("COD"));
    bool ok = false;
    const qlonglong siguiente = maximo.toLongLong(&ok) + 1;
    if (!ok)
        throw DatabaseError(0, QStringLiteral("El código de insumo \"%1\" no es un número").arg(maximo));
    // Past the last sequence number the count would run into the next category's codes.
    if (!QString::number(siguiente).startsWith(p))
        throw DatabaseError(0,
                            QStringLiteral("La categoría %1 no tiene más códigos de insumo libres").arg(p));
    return siguiente;
}

RegistroInsumo DAO_Inventar::getInsumo(const QString& codigo, bool detalle)
{
    Recordset rs = bd().Query(QStringLiteral("SELECT * FROM INSUMOS WHERE codigo = ?"), {texto(codigo)});
    return leerInsumo(rs, codigo, detalle);
}

// Names may repeat; the reader takes the first row, so the lowest code in the query's order wins.
// The empty code passed on makes the detail searches use the stored one.
RegistroInsumo DAO_Inventar::getInsumoNombre(const QString& nombre, bool detalle)
{
    Recordset rs =
        bd().Query(QStringLiteral("SELECT * FROM INSUMOS WHERE UPPER(nombre) = UPPER(?) ORDER BY codigo"),
                   {texto(nombre)});
    return leerInsumo(rs, QString(), detalle);
}

// Builds the record from the current row. With no row it returns the record as constructed,
// without even the blank detail lines added below, so callers must check before taking the first
// line of a list.
RegistroInsumo DAO_Inventar::leerInsumo(Recordset& rs, const QString& codigoConsulta, bool detalle)
{
    RegistroInsumo r;
    if (rs.Eof())
        return r;
    // Two forms of the code are kept: a stored "0123" stays so in `guardado`, while the record's
    // code becomes "123".
    const QString guardado = rs.texto(QStringLiteral("codigo"));
    r.codigo = codigoNumerico(guardado);
    r.nombre = rs.texto(QStringLiteral("nombre"));
    r.tipo = rs.texto(QStringLiteral("tipo"));
    r.medida = rs.texto(QStringLiteral("medida"));
    r.cantidad = numeroO(rs.Fields(QStringLiteral("cantidad")), 1.0);
    r.Categoria = rs.texto(QStringLiteral("Categoria"));
    r.Inventario = static_cast<int>(numeroO(rs.Fields(QStringLiteral("Inventario"))));
    r.Stock = numeroO(rs.Fields(QStringLiteral("Stock")));
    r.StockMx = numeroO(rs.Fields(QStringLiteral("StockMx")));
    r.EsProducto = esVerdadero(rs.Fields(QStringLiteral("EsProducto")));
    // Provisional category, the first four characters of the code; the detail branch below
    // replaces it with the one DAO_PUCAB finds.
    r.CodigoCategoria = guardado.left(4);
    r.Padre = rs.texto(QStringLiteral("Padre"));
    // A row without a parent is treated as its own parent, that is, as a base ingredient.
    if (r.Padre.isEmpty())
        r.Padre = guardado;
    r.UInvC = numeroO(rs.Fields(QStringLiteral("UInvC")));
    r.UInvF = Utilidades::LeerFecha(rs.Fields(QStringLiteral("UInvF")));
    // An unreadable count date becomes 1 January of the current year, so the record carries a
    // valid date.
    if (!r.UInvF.isValid())
        r.UInvF = QDate(Reloj::hoy().year(), 1, 1);
    r.CostoEstimado = numeroO(rs.Fields(QStringLiteral("CostoEstimado")));
    r.Costo = numeroO(rs.Fields(QStringLiteral("Costo")));
    // Read as well, so that a record read and written back (a count, an edit) keeps them.
    r.Empaque = rs.texto(QStringLiteral("Empaque"));
    r.Standar = rs.texto(QStringLiteral("Standar"));
    r.TipoCosto = rs.texto(QStringLiteral("Tipo costo"));
    r.CantKal = numeroO(rs.Fields(QStringLiteral("CantKal")));

    CodigoInsumoActual = guardado;
    MedidaInsumoActual = r.medida.isEmpty() ? QStringLiteral("Unidad") : r.medida;

    if (!detalle) {
        // One blank line in each list lets callers take the first element; ModificarInsumo
        // recognises it by its empty name and does not save it.
        r.Presentaciones << LineaPresentacion();
        r.Relaciones << LineaReceta();
        return r;
    }
    // Children and relations are searched by the code as asked for, or by the stored code when the
    // ingredient was found by name.
    const QString base = codigoConsulta.isEmpty() ? guardado : codigoConsulta;

    const QString categoria = DAO_PUCAB().getCodigoPadre(r.codigo);
    // "1401 | CARNES" splits at position 4 into "1401" and, from position 7, "CARNES". Without the
    // separator both fields end up empty, the provisional category included.
    const int separador = categoria.indexOf(QLatin1String(" | "));
    r.CodigoCategoria = separador < 0 ? QString() : categoria.left(separador);
    r.NombreCategoria = separador < 0 ? QString() : categoria.mid(separador + 3);

    Recordset p =
        bd().Query(QStringLiteral("SELECT * FROM INSUMOS WHERE Padre = ? AND codigo <> ? ORDER BY codigo"),
                   {texto(base), texto(base)});
    for (; !p.Eof(); p.MoveNext()) {
        // The query leaves out the code as asked; this also leaves out the ingredient's numeric
        // form when the two differ.
        if (p.texto(QStringLiteral("codigo")) == r.codigo)
            continue;
        LineaPresentacion l;
        l.codigo = p.texto(QStringLiteral("codigo"));
        l.nombre = p.texto(QStringLiteral("nombre"));
        l.medida = p.texto(QStringLiteral("medida"));
        double q = 0.0;
        // The line holds its quantity as text, which guardarPresentaciones parses again on saving.
        // An unreadable stored quantity becomes "1".
        l.cantidad = esNumero(p.Fields(QStringLiteral("cantidad")), &q) ? NumeroTexto::escribirSimple(q)
                                                                        : QStringLiteral("1");
        l.Categoria = p.texto(QStringLiteral("Categoria"));
        l.Inventario = static_cast<int>(numeroO(p.Fields(QStringLiteral("Inventario"))));
        r.Presentaciones << l;
    }
    if (r.Presentaciones.isEmpty())
        r.Presentaciones << LineaPresentacion();

    // Finds the products that use this ingredient. The ingredient's side of each line is filled
    // from the record, not from the RZS row.
    Recordset rel = bd().Query(QStringLiteral("SELECT * FROM RZS WHERE IdInsumo = ? AND tipo = 'RELACION'"),
                               {texto(base)});
    for (; !rel.Eof(); rel.MoveNext()) {
        LineaReceta l;
        l.IdProducto = rel.texto(QStringLiteral("IdProducto")).toLongLong();
        l.producto = rel.texto(QStringLiteral("producto"));
        l.IdInsumo = r.codigo.toLongLong();
        l.insumo = r.nombre;
        l.cantidad = numeroO(rel.Fields(QStringLiteral("cantidad")), 1.0);
        r.Relaciones << l;
    }
    if (r.Relaciones.isEmpty())
        r.Relaciones << LineaReceta();

    // Looks in the opposite direction, with this ingredient in the product's place, to find a
    // component it is made from. Without a row, Componente stays as constructed.
    Recordset comp =
        bd().Query(QStringLiteral("SELECT * FROM RZS WHERE IdProducto = ? LIMIT 1"), {texto(r.codigo)});
    if (!comp.Eof()) {
        r.Componente.codigo = comp.texto(QStringLiteral("IdInsumo"));
        r.Componente.nombre = comp.texto(QStringLiteral("insumo"));
        r.Componente.medida = comp.texto(QStringLiteral("medida"));
        r.Componente.cantidad = NumeroTexto::escribirSimple(numeroO(comp.Fields(QStringLiteral("cantidad"))));
    }
    return r;
}

// By parent, the base itself is included only if its own Padre holds its code.
Recordset DAO_Inventar::getInsumoRs(const QString& codigo, bool porPadre)
{
    return bd().Query(porPadre ? QStringLiteral("SELECT * FROM INSUMOS WHERE Padre = ? ORDER BY codigo")
                               : QStringLiteral("SELECT * FROM INSUMOS WHERE codigo = ?"),
                      {texto(codigo)});
}

// Returns the first presentation in code order. If there is none, the record carries the code
// asked for and a quantity of 1, so scaling by it changes nothing.
RegistroInsumo DAO_Inventar::getPresentacion(const QString& codigo)
{
    Recordset rs =
        bd().Query(QStringLiteral("SELECT codigo, nombre, cantidad FROM INSUMOS WHERE Padre <> codigo "
                                  "AND Padre = ? ORDER BY codigo LIMIT 1"),
                   {texto(codigo)});
    RegistroInsumo r;
    if (rs.Eof()) {
        r.codigo = codigo;
        r.cantidad = 1.0;
        return r;
    }
    r.codigo = rs.texto(QStringLiteral("codigo"));
    r.nombre = rs.texto(QStringLiteral("nombre"));
    r.cantidad = numeroO(rs.Fields(QStringLiteral("cantidad")), 1.0);
    return r;
}

// Inserts an ingredient and returns its code, choosing a number when the record brings none. Log,
// outbox and preparation entry share the outer transaction, and the name is stored in upper case.
qlonglong DAO_Inventar::RegistrarInsumo(const RegistroInsumo& insumo)
{
    const QString propio = insumo.codigo.trimmed();
    // An empty code or "0" asks for a number; anything else must be a free numeric code.
    const bool numerar = propio.isEmpty() || propio == QLatin1String("0");
    QString prefijo;
    if (numerar) {
        prefijo = insumo.CodigoCategoria.left(4);
        if (!sonDigitos(prefijo))
            throw DatabaseError(
                0, QStringLiteral("El insumo \"%1\" no tiene una categoría válida para numerarlo")
                       .arg(insumo.nombre));
        // Codes are written without leading zeros, so the prefix must lose them too: category
        // "0140" searches under "140".
        prefijo = codigoNumerico(prefijo);
    } else {
        if (!sonDigitos(propio))
            throw DatabaseError(0, QStringLiteral("El código de insumo \"%1\" no es un número").arg(propio));
        // Checked early for a clear message; the insert can still fail if another station adds the
        // code in between.
        if (existeCodigo(codigoNumerico(propio)))
            throw DatabaseError(
                0, QStringLiteral("Ya existe un insumo con el código %1").arg(codigoNumerico(propio)));
    }
    const QString nombre = insumo.nombre.toUpper();

    Transaccion t(bd());
    QString codigo;
    // Has no limit of its own: it ends by the break after a successful insert or by a throw.
    for (int intento = 1;; ++intento) {
        // Holds the error until the attempt's block has closed its savepoint, so the check with
        // existeCodigo runs outside the failed attempt.
        std::optional<DatabaseError> fallo;
        {
            // A savepoint per attempt: another station may take the same number between the
            // reading of the highest code and the insert, and the key then refuses the second.
            Transaccion intentoActual(bd());
            // Read again on each attempt, so a retry counts from the code the other station took.
            // NuevoCodigo is outside the try, so a full category goes straight to the caller
            // without a retry.
            codigo = numerar ? QString::number(NuevoCodigo(prefijo)) : codigoNumerico(propio);
            try {
                // A quantity of 0 or less is stored as 1, and an empty Padre becomes the new code,
                // which makes the row a base ingredient. Cost and last count start at 0.
                bd().comando(
                    QStringLiteral(
                        "INSERT INTO INSUMOS (codigo, nombre, tipo, Inventario, medida, cantidad, Stock, "
                        "StockMx, Costo, \"Tipo costo\", UInvF, UInvC, Empaque, Standar, Categoria, Padre, "
                        "EsProducto, lProduccion, CostoEstimado) VALUES (?, ?, 'PEPS', ?, ?, ?, ?, ?, 0, ?, "
                        "'2001-01-01', 0, 'Ninguno', 'Standar de Calidad', ?, ?, ?, 'Ninguno', ?)"),
                    {codigo, nombre.left(200), insumo.Inventario, texto(insumo.medida),
                     insumo.cantidad > 0 ? insumo.cantidad : 1.0, insumo.Stock, insumo.StockMx,
                     texto(insumo.TipoCosto), texto(insumo.Categoria),
                     insumo.Padre.isEmpty() ? codigo : insumo.Padre, insumo.EsProducto ? 1 : 0,
                     insumo.CostoEstimado});
                intentoActual.commit();
            } catch (const DatabaseError& e) {
                fallo = e;
            }
        }
        if (!fallo)
            break;
        // Retries only when the program chose the number and that code now exists, the sign of a
        // collision. Any other error, or the fifth failure, goes to the caller.
        if (!numerar || intento >= kIntentosNumeracion || !existeCodigo(codigo))
            throw *fallo;
    }

    // Reads the row back so that the outbox gets it as stored.
    Recordset rs = getInsumoRs(codigo, false);
    RegistroCorrecciones().registrar(nombre + QStringLiteral(" - ") + codigo, QStringLiteral("Nuevo Inusmo"),
                                 QStringLiteral("Insumos"), 1, QStringLiteral("0"), QStringLiteral("0"));
    encolar(rs, QStringLiteral("A"));
    RegistrarPreparacion(codigo);
    t.commit();
    return codigo.toLongLong();
}

// Rewrites an ingredient and returns false, with nothing logged or queued, when no row has the
// code. The count fields are overwritten from the record, so start from one read with getInsumo;
// an invalid count date would be stored as 2001-01-01.
bool DAO_Inventar::ModificarInsumo(const RegistroInsumo& insumo, bool detalle)
{
    Transaccion t(bd());
    // Padre is not among the columns set, so an edit cannot move a row to another parent, and
    // Empaque becomes 'Ninguno' whatever the record holds.
    const int cambiadas = bd().comando(
        QStringLiteral(
            "UPDATE INSUMOS SET nombre = ?, tipo = ?, Inventario = ?, medida = ?, cantidad = ?, Stock = ?, "
            "StockMx = ?, Costo = ?, \"Tipo costo\" = ?, Empaque = 'Ninguno', Standar = ?, Categoria = ?, "
            "EsProducto = ?, UInvC = ?, UInvF = ?, CostoEstimado = ? WHERE codigo = ?"),
        {insumo.nombre.toUpper(), texto(insumo.tipo), insumo.Inventario, texto(insumo.medida),
         insumo.cantidad, insumo.Stock, insumo.StockMx, insumo.Costo, texto(insumo.TipoCosto),
         texto(insumo.Standar), texto(insumo.Categoria), insumo.EsProducto ? 1 : 0, insumo.UInvC,
         fechaConteo(insumo.UInvF), insumo.CostoEstimado, texto(insumo.codigo)});
    if (cambiadas == 0)
        return false;

    RegistrarPreparacion(insumo.codigo);
    RegistroCorrecciones().registrar(insumo.nombre + QStringLiteral(" - ") + insumo.codigo,
                                 QStringLiteral("Modificacion Inusmo"), QStringLiteral("Insumos"), 1,
                                 QStringLiteral("0"), QStringLiteral("0"));
    Recordset rs = getInsumoRs(insumo.codigo, false);
    encolar(rs, QStringLiteral("A"));

    // Only a base ingredient, its own parent, saves its lists. Presentations come back here with
    // `detalle` false, so the nesting stops after one level.
    if (detalle && insumo.Padre == insumo.codigo) {
        if (!insumo.Relaciones.isEmpty() && !insumo.Relaciones.first().producto.isEmpty())
            DAO_Rzs().setRelacionInsumo(insumo.Relaciones);
        if (!insumo.Presentaciones.isEmpty() && !insumo.Presentaciones.first().nombre.isEmpty())
            guardarPresentaciones(insumo);
    }
    // Reached after the lists are saved: a presentation with a bad quantity throws first, and the
    // base's changes are not committed either.
    t.commit();
    return true;
}

// Saves each line as an ingredient row of its own, new or existing. The line's own Padre is used,
// not the code of `base`, so a new line must carry the parent's code; left empty, RegistrarInsumo
// would make it a base ingredient.
void DAO_Inventar::guardarPresentaciones(const RegistroInsumo& base)
{
    for (const LineaPresentacion& linea : base.Presentaciones) {
        bool ok = false;
        // Read as typed text, so "2,5" is 2.5 and "1.500" is 1500.
        const double cantidad = leerCantidad(linea.cantidad, &ok);
        if (!ok)
            throw DatabaseError(0,
                                QStringLiteral("La cantidad \"%1\" de la presentación \"%2\" no es un número")
                                    .arg(linea.cantidad, linea.nombre));
        // A stored presentation keeps what its line does not carry (stock limits, cost, last count).
        RegistroInsumo r = linea.codigo.isEmpty() ? RegistroInsumo() : getInsumo(linea.codigo, false);
        r.codigo = linea.codigo;
        r.nombre = linea.nombre;
        r.tipo = linea.tipo;
        r.Categoria = linea.Categoria;
        r.Empaque = linea.Empaque;
        r.Padre = linea.Padre;
        r.medida = linea.medida;
        r.Inventario = linea.Inventario;
        r.CostoEstimado = linea.CostoEstimado;
        r.CodigoCategoria = linea.CodigoCategoria;
        r.cantidad = cantidad;
        // A line without a code is new, and is numbered from its CodigoCategoria.
        if (linea.codigo.isEmpty())
            RegistrarInsumo(r);
        else
            ModificarInsumo(r, false);
    }
}

// Removes an ingredient together with the rows that name it as parent, and queues each removed row
// with function "E".
void DAO_Inventar::EliminarInsumo(const QString& codigo)
{
    // An empty code names no ingredient; by Padre it would name every row without a parent.
    if (codigo.trimmed().isEmpty())
        return;
    Transaccion t(bd());
    Recordset familia = getInsumoRs(codigo, true);
    // Must come before the DELETE, after which the rows could no longer be read for the outbox.
    encolar(familia, QStringLiteral("E"));
    bd().comando(QStringLiteral("DELETE FROM INSUMOS WHERE Padre = ?"), {texto(codigo)});
    // Catches a row whose Padre is not its own code. If the first DELETE already took it, this
    // finds nothing and queues no second entry.
    Recordset propio = getInsumoRs(codigo, false);
    encolar(propio, QStringLiteral("E"));
    bd().comando(QStringLiteral("DELETE FROM INSUMOS WHERE codigo = ?"), {texto(codigo)});
    t.commit();
}

// Updates just the last count and its date, without queuing the row. An invalid date, an unknown
// code and a database error all come back as false, so the caller must check the result.
bool DAO_Inventar::setUltimoRegistro(const RegistroInsumo& insumo)
{
    if (!insumo.UInvF.isValid())
        return false;
    try {
        return bd().comando(QStringLiteral("UPDATE INSUMOS SET UInvC = ?, UInvF = ? WHERE codigo = ?"),
                            {insumo.UInvC, fechaConteo(insumo.UInvF), texto(insumo.codigo)}) > 0;
    } catch (const DatabaseError&) {
        return false;
    }
}

void DAO_Inventar::RegistrarPreparacion(const QString& codigo)
{
    // One statement: another station registering the same code at the same moment is no error.
    bd().comando(QStringLiteral("INSERT INTO PREPARACIONES (CODIGO) VALUES (?) ON CONFLICT DO NOTHING"),
                 {texto(codigo)});
}

// A code without a preparation entry is no error. EliminarInsumo does not call this method, so a
// caller that wants the entry gone must do so itself.
void DAO_Inventar::EliminarPreparacion(const QString& codigo)
{
    if (bd().Query(QStringLiteral("SELECT CODIGO FROM PREPARACIONES WHERE CODIGO = ?"), {texto(codigo)})
            .Eof())
        return;
    bd().comando(QStringLiteral("DELETE FROM PREPARACIONES WHERE CODIGO = ?"), {texto(codigo)});
}
