/*
 * Reads and writes the settings table XX0100, where a row holds a key (NOMBRE), a value
 * (DESCRIPCION), VR and Vr2, and related settings form a family of keys with a common prefix.
 * Private helpers build the case-blind conditions and read the families; the getters turn rows
 * into lists and records, and the Limpiar methods delete a family. VariablesEntorno and
 * VariablesEntorno2 copy the settings into global variables, and the first must run before the
 * second, which uses the Regimen and business date it loads. Only lista_Tipos_Impuesto and
 * RecargarImpresorasArea catch database errors.
 */
#include "settings/DAO_XX0100.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/base/Reloj.h"
#include "foundation/db/Crosstab.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/RstADO.h"
#include "foundation/db/clsConnAdmin.h"
#include "settings/DiaSemana.h"
#include "settings/LecturaConfiguracion.h"
#include "settings/ListaImpresoras.h"
#include "settings/NombresDocumento.h"
#include "settings/VariablesGlobales.h"

#include <QBuffer>
#include <QDebug>
#include <QFileInfo>
#include <algorithm>
#include <climits>
#include <cmath>

namespace
{

// Length of each stored piece of a long value.
constexpr int kLargoPieza = 50;

// Set by instalarCargadorImpresorasArea and empty until then, so both RecargarImpresorasArea and
// VariablesEntorno2 test it before calling it.
DAO_XX0100::CargadorImpresorasArea g_cargadorImpresoras;

// Looks at ConexionBD on each call instead of keeping a reference, so a connection replaced later
// is picked up by the next statement.
clsConnAdmin& bd()
{
    if (!ConexionBD)
        throw DatabaseError(0, QStringLiteral("No hay conexión con la base de datos"));
    return *ConexionBD;
}

// A settings text as a statement value. A null text would be bound as NULL; settings texts are
// never NULL when written or compared, so it is bound as an empty text.
QVariant valorTexto(const QString& t)
{
    return t.isNull() ? QStringLiteral("") : t;
}

// "UPPER(NOMBRE) = UPPER(?)" for the key, its value appended to `valores`.
QString claveIgual(const QString& clave, QVariantList& valores)
{
    // Values are bound by position, so conditions must be built in the order in which their "?"
    // marks appear in the finished statement.
    valores << valorTexto(clave);
    return QStringLiteral("UPPER(NOMBRE) = UPPER(?)");
}

// "UPPER(columna) = UPPER(?)" for a value, its value appended to `valores`.
QString valorIgual(const QString& columna, const QString& valor, QVariantList& valores)
{
    valores << valorTexto(valor);
    return QStringLiteral("UPPER(%1) = UPPER(?)").arg(columna);
}

// Reads from the record set's current row to its end; rows already passed are not in the list.
QStringList columnaTexto(Recordset rs, const QString& campo)
{
    QStringList lista;
    for (; !rs.Eof(); rs.MoveNext())
        lista << rs.texto(campo);
    return lista;
}

// The list families answer one empty entry when they find no row.
QStringList oUnaVacia(QStringList lista)
{
    // A caller cannot tell this entry from a single stored row with an empty value, so it has to
    // test the text and not the size of the list.
    if (lista.isEmpty())
        lista << QString();
    return lista;
}

// 1 for Sunday to 7 for Saturday: the numbering of every setting kept per weekday.
int diaSemana(const QDate& fecha)
{
    // Qt counts Monday as 1 and Sunday as 7, so a Sunday goes in as 7 and comes out as 1.
    return DiaSemana::desdeQt(fecha.dayOfWeek());
}

// The business date; the station's date while no business date has been loaded.
QDate diaNegocio()
{
    return FechaSistemaDia.isValid() ? FechaSistemaDia : Reloj::hoy();
}

// One row of a family. The id keeps the writing order and lets setLongVariable delete exactly the
// rows it found.
struct FilaFamilia {
    qlonglong id = 0;
    QString nombre;
    QString descripcion;
};

// Rows whose key begins with `prefijo` (compared in upper case), in the order they were written.
QList<FilaFamilia> filasConPrefijo(const QString& prefijo)
{
    // The prefix is put in upper case here because the column is compared through UPPER; a
    // mixed-case pattern could miss its rows.
    Recordset rs = bd().Query(
        QStringLiteral("SELECT Id, NOMBRE, DESCRIPCION FROM XX0100 WHERE UPPER(NOMBRE) LIKE ? ORDER BY Id"),
        {prefijo.toUpper() + QLatin1Char('%')});
    QList<FilaFamilia> filas;
    const QString inicio = prefijo.toUpper();
    for (; !rs.Eof(); rs.MoveNext()) {
        FilaFamilia f{rs.Fields(QStringLiteral("Id")).toLongLong(), rs.texto(QStringLiteral("NOMBRE")),
                      rs.texto(QStringLiteral("DESCRIPCION"))};
        // LIKE reads "%" and "_" of the prefix as wildcards; keep only true prefixes.
        if (f.nombre.toUpper().startsWith(inicio))
            filas << f;
    }
    return filas;
}

// The rows of a long value: the key, a blank and the piece number, or the key alone. A longer key
// that merely begins with this one ("Pie" and "Pie de Factura") is another setting.
QList<FilaFamilia> piezasDe(const QString& clave)
{
    const QString exacta = clave.toUpper();
    QList<FilaFamilia> piezas;
    for (const FilaFamilia& f : filasConPrefijo(clave)) {
        const QString nombre = f.nombre.toUpper();
        bool numerada = false;
        // For the key "Pie de Factura", the row "Pie de Factura 12" leaves "12", which is a
        // number, so the row is a piece. For the key "Pie" the same row leaves "de Factura 12",
        // which is not, so it stays out.
        if (nombre.startsWith(exacta + QLatin1Char(' ')))
            nombre.mid(exacta.size() + 1).toInt(&numerada);
        if (nombre == exacta || numerada)
            piezas << f;
    }
    return piezas;
}

// The whole number that follows `prefijo` in a key; `siNo` when there is none.
int numeroTrasPrefijo(const QString& nombre, int largoPrefijo, int siNo)
{
    // "Precio 3" with a prefix length of 6 leaves " 3", which trims to 3. Anything besides a whole
    // number after the prefix, or nothing at all, gives `siNo`.
    bool ok = false;
    const int n = nombre.mid(largoPrefijo).trimmed().toInt(&ok);
    return ok ? n : siNo;
}

QByteArray bytesPng(const QImage& imagen)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A failed encoding gives an empty array even if some bytes were already written; setMedioPago
    // reads that as no picture to store.
    if (!imagen.save(&buffer, "PNG"))
        return {};
    return bytes;
}

// The date of the order table's control row; invalid when there is no control row or its date
// cannot be read.
QDate fechaRegistroControl()
{
    // The lowest IdComanda decides if several control rows exist.
    Recordset rs =
        bd().Query(QStringLiteral("SELECT Fecha FROM Comandas WHERE NombreProducto = 'Registro de Control' "
                                  "ORDER BY IdComanda LIMIT 1"));
    if (rs.Eof())
        return {};
    // Only the first ten characters are parsed, so a time stored after the date does not make it
    // invalid.
    return QDate::fromString(rs.texto(QStringLiteral("Fecha")).trimmed().left(10),
                             QStringLiteral("yyyy-MM-dd"));
}

// The first row (by Id) of the key, and of the value too when one is given; only `columna` is read.
Recordset primeraFila(const QString& columna, const QString& clave, const QString& descripcion = QString())
{
    // `columna` goes into the statement as it stands, which lets callers pass an alias such as "VR
    // AS Valor". The key's value is appended first because its condition comes first.
    QVariantList valores;
    QString condicion = claveIgual(clave, valores);
    // An empty `descripcion` means any value. One made only of blanks is not empty: it is trimmed
    // and then looks for rows whose value is an empty text.
    if (!descripcion.isEmpty())
        condicion += QStringLiteral(" AND ") +
                     valorIgual(QStringLiteral("DESCRIPCION"), descripcion.trimmed(), valores);
    // Ordering by Id makes repeated keys answer with the same row each time, the oldest one.
    return bd().Query(
        QStringLiteral("SELECT %1 FROM XX0100 WHERE %2 ORDER BY Id LIMIT 1").arg(columna, condicion),
        valores);
}

// An hour of a weekday happy-hour row as the start of a time of day: "17" gives "17:00:00", "7"
// gives "07:00:00" so that the times compare as texts.
QString horaEnPunto(const QString& hora)
{
    const QString h = hora.trimmed();
    bool ok = false;
    const int n = h.toInt(&ok);
    // Two digits are needed because, compared as texts, "7:00:00" would come after "17:00:00". The
    // limit is 99 and not 23, so "26" gives "26:00:00"; text that is not such a number is kept as
    // it is before ":00:00" is added.
    return (ok && n >= 0 && n < 100 ? QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')) : h) +
           QStringLiteral(":00:00");
}

} // namespace

// ---- Inventory lists ----

Recordset DAO_XX0100::getListaCategoriaInventarioRs()
{
    // "Inventario" has ten letters, so position 11 starts the number. Sorting on it as a number
    // puts list 10 after list 2, and a key whose number reads as NULL counts as 0.
    return bd().Query(QStringLiteral("SELECT Descripcion FROM XX0100 WHERE UPPER(NOMBRE) LIKE 'INVENTARIO%' "
                                     "ORDER BY COALESCE(CDBL(MID(NOMBRE, 11)), 0), Id"));
}

QStringList DAO_XX0100::getListaCategoriaInventario()
{
    return oUnaVacia(columnaTexto(getListaCategoriaInventarioRs(), QStringLiteral("Descripcion")));
}

// The same list as getListaCategoriaInventario under a second name; both must stay alike.
QStringList DAO_XX0100::lista_categoria_inv()
{
    return getListaCategoriaInventario();
}

// Deletes each row whose key begins with "Inventario", numbered or not, so no unrelated setting
// may be given a key with that beginning.
void DAO_XX0100::LimpiarTipoInventarios()
{
    bd().comando(QStringLiteral("DELETE FROM XX0100 WHERE UPPER(NOMBRE) LIKE 'INVENTARIO%'"));
}

// ---- Units of measure ----

QStringList DAO_XX0100::lista_unidades()
{
    return oUnaVacia(
        columnaTexto(bd().Query(QStringLiteral(
                         "SELECT DESCRIPCION FROM XX0100 WHERE UPPER(NOMBRE) = 'MEDIDA INSUMOS RECETAS' "
                         "ORDER BY Id")),
                     QStringLiteral("DESCRIPCION")));
}

// Writes the unit twice, once in XX0100 where lista_unidades finds it and once in CONVERSION with
// its quantity. One transaction covers both, so a unit is not committed without its conversion.
bool DAO_XX0100::registrar_unidad(const QString& nombre, double cantidad, const QString& medidaBase)
{
    clsConnAdmin& c = bd();
    Transaccion t(c);
    // Upper case for both tables, so that the name listed by lista_unidades is spelled like the
    // UNIDAD of its conversion row.
    const QVariant unidad = valorTexto(nombre.toUpper());
    c.comando(QStringLiteral(
                  "INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR) VALUES ('Medida Insumos Recetas', ?, 'MiR')"),
              {unidad});
    c.comando(QStringLiteral("INSERT INTO CONVERSION (Codigo, Unidad, Cantidad, Medida) VALUES (0, ?, ?, ?)"),
              {unidad, cantidad, valorTexto(medidaBase.toUpper())});
    t.commit();
    // Failures arrive as exceptions, so the result is never false.
    return true;
}

// Without a measure it lists every unit in CONVERSION, otherwise only the units with a conversion
// row to that measure. A unit can have several rows, and the grouping leaves it once in the list.
QStringList DAO_XX0100::ListaMedidaInsumosReceta(const QString& medida)
{
    if (medida.isEmpty())
        return oUnaVacia(columnaTexto(
            bd().Query(QStringLiteral("SELECT UNIDAD FROM CONVERSION GROUP BY UNIDAD ORDER BY UNIDAD")),
            QStringLiteral("UNIDAD")));
    QVariantList valores;
    const QString condicion = valorIgual(QStringLiteral("MEDIDA"), medida, valores);
    return oUnaVacia(columnaTexto(
        bd().Query(QStringLiteral("SELECT UNIDAD FROM CONVERSION WHERE %1 GROUP BY UNIDAD ORDER BY UNIDAD")
                       .arg(condicion),
                   valores),
        QStringLiteral("UNIDAD")));
}

// Gives two different shapes. With a unit it returns that unit's plain MEDIDA and CANTIDAD rows
// and ignores `tipo`; without one it returns a crosstab with a row per unit and a column per
// measure, narrowed to `tipo` when that is given.
Recordset DAO_XX0100::TablaMedidas(const QString& tipo, const QString& unidad)
{
    QVariantList valores;
    if (!unidad.isEmpty()) {
        const QString condicion = valorIgual(QStringLiteral("UNIDAD"), unidad, valores);
        return bd().Query(
            QStringLiteral("SELECT MEDIDA, CANTIDAD FROM CONVERSION WHERE %1 ORDER BY IdConversion")
                .arg(condicion),
            valores);
    }
    QString sql;
    if (!tipo.isEmpty()) {
        const QString condicion = valorIgual(QStringLiteral("TIPO"), tipo, valores);
        // A sum of NULL quantities shows as '0' in this form; the form without a type has no such
        // replacement.
        sql = QStringLiteral(
                  "SELECT UNIDAD AS \"CONVENRSION\", MEDIDA, COALESCE(CSTR(SUM(CANTIDAD)), '0') AS VALOR "
                  "FROM CONVERSION WHERE %1 GROUP BY UNIDAD, MEDIDA ORDER BY UNIDAD")
                  .arg(condicion);
    } else {
        sql = QStringLiteral("SELECT UNIDAD AS \"CONVENRSION\", MEDIDA, CSTR(SUM(CANTIDAD)) AS VALOR "
                             "FROM CONVERSION GROUP BY UNIDAD, MEDIDA ORDER BY UNIDAD");
    }
    // The query has already added up repeated pairs, so each cell receives one value: KILO/GRAMO
    // 1000 and KILO/LIBRA 2 become one KILO row with 1000 under GRAMO and 2 under LIBRA. The row
    // key must be spelled exactly like the alias in both queries above. `valores` is empty when
    // there is no type.
    return Crosstab::pivotar(bd().Query(sql, valores), {QStringLiteral("CONVENRSION")},
                             QStringLiteral("MEDIDA"), QStringLiteral("VALOR"));
}

// ---- Single values ----

QString DAO_XX0100::obtener_clave()
{
    return getVariable(QStringLiteral("Clave"));
}

QString DAO_XX0100::getVariable(const QString& clave)
{
    // A missing key is no error and gives a null text. When the key has several rows, the one with
    // the lowest Id answers.
    Recordset rs = primeraFila(QStringLiteral("DESCRIPCION"), clave);
    return rs.Eof() ? QString() : rs.texto(QStringLiteral("DESCRIPCION"));
}

// The list has three entries in a fixed order. A setting that is missing leaves an empty entry, so
// the other two keep their places.
QStringList DAO_XX0100::LineasLibroPlano()
{
    return {ObtenerVariable(QStringLiteral("Nombre Establecimiento")),
            ObtenerVariable(QStringLiteral("Actividad Economica")),
            ObtenerVariable(QStringLiteral("Numero Identificacion"))};
}

// A second name for getVariable, with the same treatment of missing and repeated keys.
QString DAO_XX0100::ObtenerVariable(const QString& clave)
{
    return getVariable(clave);
}

// Reads VR, not the value column. setVariable leaves a single blank in VR for an ordinary setting,
// so a caller that asks whether there is a second value should trim the answer first.
QString DAO_XX0100::getValor(const QString& clave, const QString& descripcion)
{
    Recordset rs = primeraFila(QStringLiteral("VR AS Valor"), clave, descripcion);
    return rs.Eof() ? QString() : rs.texto(QStringLiteral("Valor"));
}

// A missing row, a NULL and a text that is no number all give 0, so the result does not tell them
// apart from a stored 0.
double DAO_XX0100::getVr2(const QString& clave, const QString& descripcion)
{
    Recordset rs = primeraFila(QStringLiteral("Vr2 AS Valor"), clave, descripcion);
    if (rs.Eof())
        return 0;
    bool ok = false;
    const double n = rs.Fields(QStringLiteral("Valor")).toDouble(&ok);
    return ok ? n : 0;
}

bool DAO_XX0100::EsVisible(const QString& clave)
{
    Recordset rs = primeraFila(QStringLiteral("visible"), clave);
    // A key without a row counts as not visible, and so does a NULL in `visible`, which converts
    // to 0.
    return !rs.Eof() && rs.Fields(QStringLiteral("visible")).toInt() != 0;
}

// Three forms, decided in this order:
//  - with a percentage (agreement-discount day rows): the row of key, value and second value gets the
//    percentage; otherwise a row with the four values is added;
//  - without a second value (an ordinary setting): every row of the key gets the value, a blank in VR
//    and 0 in Vr2; otherwise a row with key and value is added;
//  - with a second value (tax rates, backup printers, categories): the row of key and value gets the
//    second value; otherwise a row with key, value, second value and 0 is added.
// To set value and second value of an existing key, callers call first without and then with the
// second value.
void DAO_XX0100::setVariable(const QString& clave, const QString& valor, const QString& valor2,
                             double porcentaje)
{
    clsConnAdmin& c = bd();
    // The update and the insert that may follow it belong to one transaction, since the insert
    // depends on how many rows the update reached.
    Transaccion t(c);
    const QVariant pClave = valorTexto(clave);
    const QVariant pValor = valorTexto(valor);
    const QVariant pValor2 = valorTexto(valor2);
    int cambiadas = 0;
    if (porcentaje != 0) {
        // These three values fill the SET marks; the conditions below append key, value and second
        // value for the WHERE marks, six in all and in that order.
        QVariantList v{pValor, pValor2, porcentaje};
        QString donde = claveIgual(clave, v);
        donde += QStringLiteral(" AND ") + valorIgual(QStringLiteral("DESCRIPCION"), valor, v);
        donde += QStringLiteral(" AND ") + valorIgual(QStringLiteral("VR"), valor2, v);
        cambiadas = c.comando(
            QStringLiteral("UPDATE XX0100 SET DESCRIPCION = ?, VR = ?, Vr2 = ? WHERE %1").arg(donde), v);
    } else if (valor2.isEmpty()) {
        QVariantList v{pValor};
        const QString donde = claveIgual(clave, v);
        cambiadas = c.comando(
            QStringLiteral("UPDATE XX0100 SET DESCRIPCION = ?, VR = ' ', Vr2 = 0 WHERE %1").arg(donde), v);
        // No row was changed, so the key is new. The insert names only key and value and leaves
        // the other columns to the table's defaults.
        if (cambiadas == 0)
            c.comando(QStringLiteral("INSERT INTO XX0100 (NOMBRE, DESCRIPCION) VALUES (?, ?)"),
                      {pClave, pValor});
    } else {
        // The value's condition is built before the key's here, and the two texts are joined in
        // that same order; swapping only one of the two would bind each value to the wrong column.
        QVariantList v{pValor, pValor2};
        QString donde = valorIgual(QStringLiteral("DESCRIPCION"), valor, v);
        donde += QStringLiteral(" AND ") + claveIgual(clave, v);
        cambiadas = c.comando(
            QStringLiteral("UPDATE XX0100 SET DESCRIPCION = ?, VR = ?, Vr2 = 0 WHERE %1").arg(donde), v);
    }
    // The ordinary form has already done its own insert, and `cambiadas` is still 0 after it.
    // Without the second half of this test a new ordinary key would be added twice.
    if (cambiadas == 0 && !(porcentaje == 0 && valor2.isEmpty()))
        c.comando(QStringLiteral("INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR, Vr2) VALUES (?, ?, ?, ?)"),
                  {pClave, pValor, pValor2, porcentaje});
    t.commit();
}

// Reaches each row of the key, where GuardarVariableII changes only one. A key without rows is
// left missing: nothing is added.
void DAO_XX0100::SetVisible(const QString& clave, bool visible)
{
    // The flag goes in before the key because SET stands before WHERE in the statement.
    QVariantList valores{visible};
    const QString condicion = claveIgual(clave, valores);
    bd().comando(QStringLiteral("UPDATE XX0100 SET visible = ? WHERE %1").arg(condicion), valores);
}

// Changes VR alone, and only in the row with the lowest Id, the one getValor reads when it is
// given just the key. For an unknown key MIN gives NULL, which equals no Id, so nothing changes
// and the result is false.
bool DAO_XX0100::GuardarVariableII(const QString& clave, const QString& valor)
{
    QVariantList valores{valorTexto(valor)};
    const QString condicion = claveIgual(clave, valores);
    return bd().comando(
               QStringLiteral("UPDATE XX0100 SET VR = ? WHERE Id = (SELECT MIN(Id) FROM XX0100 WHERE %1)")
                   .arg(condicion),
               valores) > 0;
}

Recordset DAO_XX0100::getAllRs()
{
    return bd().Query(QStringLiteral("SELECT * FROM XX0100 ORDER BY Id"));
}

// ---- Long values ----

QString DAO_XX0100::getLongVariable(const QString& clave)
{
    // The number decides the order and the id breaks ties between rows with the same number.
    struct Pieza {
        int numero;
        qlonglong id;
        QString texto;
    };
    QList<Pieza> piezas;
    // A row named with the key alone sorts as piece 1.
    for (const FilaFamilia& f : piezasDe(clave))
        piezas << Pieza{numeroTrasPrefijo(f.nombre, static_cast<int>(clave.size()), 1), f.id, f.descripcion};
    // Sorted by number because neither the text order nor the Id can be relied on: as texts, piece
    // 10 would come before piece 2.
    std::stable_sort(piezas.begin(), piezas.end(), [](const Pieza& a, const Pieza& b) {
        return a.numero != b.numero ? a.numero < b.numero : a.id < b.id;
    });
    QString texto;
    // The pieces are joined with nothing between them, as setLongVariable cuts the text without
    // adding or dropping a character.
    for (const Pieza& p : piezas)
        texto += p.texto;
    return texto;
}

void DAO_XX0100::setLongVariable(const QString& clave, const QString& texto)
{
    clsConnAdmin& c = bd();
    Transaccion t(c);
    // The old pieces go first. A text of 120 characters fills three rows; if 60 characters then
    // replaced only the first two, the old third piece would still be read as the tail of the new
    // text. A row named with the key alone is removed as well.
    for (const FilaFamilia& f : piezasDe(clave))
        c.comando(QStringLiteral("DELETE FROM XX0100 WHERE Id = ?"), {f.id});
    int numero = 1;
    // An empty text never enters the loop, so the key ends up without rows and getLongVariable
    // gives an empty text for it.
    for (qsizetype desde = 0; desde < texto.size(); ++numero) {
        // 120 characters are cut into 50, 50 and 20. The length must stay at least 1, which is why
        // the shortening below requires more than 1; with 0 the loop would not advance.
        qsizetype largo = qMin<qsizetype>(kLargoPieza, texto.size() - desde);
        // Never cut a character that takes two code units in half.
        if (largo > 1 && desde + largo < texto.size() && texto[desde + largo - 1].isHighSurrogate())
            --largo;
        c.comando(QStringLiteral("INSERT INTO XX0100 (NOMBRE, DESCRIPCION) VALUES (?, ?)"),
                  {clave + QLatin1Char(' ') + QString::number(numero), texto.mid(desde, largo)});
        // Moves on by the length really taken, so a code unit held back from this piece opens the
        // next one.
        desde += largo;
    }
    t.commit();
}

// ---- Taxes ----

Recordset DAO_XX0100::lista_Tipos_Impuesto()
{
    // Other readers let a database error through; this one shows it to the user and returns a
    // default-built Recordset, so the caller cannot learn from the result that the query failed.
    try {
        // The grouping leaves rows with the same name, description and Vr once in the list.
        return bd().Query(QStringLiteral("SELECT Nombre, descripcion, Vr FROM XX0100 "
                                         "WHERE UPPER(LEFT(Nombre, 8)) = 'IMPUESTO' "
                                         "GROUP BY Nombre, descripcion, Vr ORDER BY Nombre"));
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeAdvertencia(e.text(), QStringLiteral("Error XX0100 lista Tipos Impuesto"));
        return Recordset();
    }
}

// ---- Courtesy concepts ----

QStringList DAO_XX0100::getConceptosCortesias()
{
    QList<FilaFamilia> filas = filasConPrefijo(QStringLiteral("Cortesia"));
    // The built-in concepts stand in only while the family is empty. A single stored row is enough
    // to replace all three of them.
    if (filas.isEmpty())
        return {QStringLiteral("Cortesia"), QStringLiteral("Consumo Administrativo"),
                QStringLiteral("Consumo Empleados")};
    // By the number in the key; a key without one goes last.
    const int largo = static_cast<int>(QStringLiteral("Cortesia").size());
    // Keys numbered 10 and 2 come out as 2, 10, and a bare "Cortesia" gets INT_MAX and goes last.
    // The sort is stable, so equal numbers keep the order in which they were written.
    std::stable_sort(filas.begin(), filas.end(), [largo](const FilaFamilia& a, const FilaFamilia& b) {
        return numeroTrasPrefijo(a.nombre, largo, INT_MAX) < numeroTrasPrefijo(b.nombre, largo, INT_MAX);
    });
    QStringList conceptos;
    for (const FilaFamilia& f : filas)
        conceptos << f.descripcion;
    return conceptos;
}

// Until new rows are written, getConceptosCortesias answers with its built-in concepts.
void DAO_XX0100::LimpiarConceptosCortesias()
{
    bd().comando(QStringLiteral("DELETE FROM XX0100 WHERE UPPER(NOMBRE) LIKE 'CORTESIA%'"));
}

// ---- Happy hour ----

QStringList DAO_XX0100::getCategoriasHoraFeliz()
{
    QStringList categorias;
    // The category is part of the key itself: "HFC Bebidas" loses the three letters and the blank
    // and leaves "Bebidas".
    for (const FilaFamilia& f : filasConPrefijo(QStringLiteral("HFC")))
        categorias << f.nombre.mid(4);
    return oUnaVacia(categorias);
}

// The first ten characters match each key that begins with "Hora Feliz", so the weekday rows count
// as well as the general ones, and one visible row is enough.
bool DAO_XX0100::HoraFelizMarcada()
{
    return !bd()
                .Query(QStringLiteral("SELECT Id FROM XX0100 WHERE UPPER(LEFT(NOMBRE, 10)) = 'HORA FELIZ' "
                                      "AND visible <> 0 LIMIT 1"))
                .Eof();
}

// The general "Hora Feliz Rango" and "Hora Feliz Descuento" are not touched, so VariablesEntorno2
// falls back on them the next time it runs.
void DAO_XX0100::LimpiarHoraFelizDia()
{
    bd().comando(QStringLiteral("DELETE FROM XX0100 WHERE UPPER(NOMBRE) LIKE 'HORA FELIZ DIA%'"));
}

void DAO_XX0100::LimpiarHoraFelizCategoria()
{
    bd().comando(QStringLiteral("DELETE FROM XX0100 WHERE UPPER(NOMBRE) LIKE 'HFC%'"));
}

// ---- Agreement discounts ----

QStringList DAO_XX0100::getDtoConvenioNombres(bool soloDiaNegocio)
{
    // "DtoCD " keys carry a weekday number as their value and "DtoCC " keys a category; the
    // agreement's name is the rest of the key in both.
    QList<FilaFamilia> filas = filasConPrefijo(QStringLiteral("DtoCD "));
    if (soloDiaNegocio) {
        const QString semana = QString::number(diaSemana(diaNegocio()));
        // Keeps only the rows for the business day's weekday. The category rows are not read in
        // this case, so an agreement that has categories but no row for that day is not listed.
        filas.removeIf([&semana](const FilaFamilia& f) { return f.descripcion.trimmed() != semana; });
    } else {
        filas += filasConPrefijo(QStringLiteral("DtoCC "));
    }
    QStringList nombres;
    QStringList vistos;
    for (const FilaFamilia& f : filas) {
        // Both prefixes are six characters long, so one cut serves both: "DtoCD Club" and "DtoCC
        // Club" each give "Club".
        const QString nombre = f.nombre.mid(6).trimmed();
        // An agreement can have a row per day and per category, so its name comes up repeatedly.
        // The first spelling found is kept and later ones that differ only in case are dropped.
        if (vistos.contains(nombre.toUpper()))
            continue;
        vistos << nombre.toUpper();
        nombres << nombre;
    }
    // Compared in upper case so that a name in small letters is not sorted behind all the
    // capitals.
    std::sort(nombres.begin(), nombres.end(),
              [](const QString& a, const QString& b) { return a.toUpper() < b.toUpper(); });
    return oUnaVacia(nombres);
}

// Only the agreement of exactly that name: a name that begins another agreement's name must not
// reach that agreement's rows.
QStringList DAO_XX0100::getCategoriasDtoConvenio(const QString& nombre)
{
    // An agreement that has no category rows gives one empty entry, like the other lists.
    QVariantList valores;
    const QString condicion = claveIgual(QStringLiteral("DtoCC ") + nombre.trimmed(), valores);
    Recordset rs = bd().Query(
        QStringLiteral("SELECT NOMBRE, DESCRIPCION FROM XX0100 WHERE %1 ORDER BY Id").arg(condicion),
        valores);
    QStringList categorias;
    for (; !rs.Eof(); rs.MoveNext())
        categorias << rs.texto(QStringLiteral("DESCRIPCION")).trimmed();
    return oUnaVacia(categorias);
}

void DAO_XX0100::EliminarDtoConvenio(const QString& nombre)
{
    clsConnAdmin& c = bd();
    Transaccion t(c);
    // Days and categories are deleted in one transaction. If only the days went,
    // getDtoConvenioNombres without the day filter would still list the agreement from its
    // category rows.
    for (const QString& prefijo : {QStringLiteral("DtoCD "), QStringLiteral("DtoCC ")}) {
        QVariantList valores;
        const QString condicion = claveIgual(prefijo + nombre.trimmed().toUpper(), valores);
        c.comando(QStringLiteral("DELETE FROM XX0100 WHERE %1").arg(condicion), valores);
    }
    t.commit();
}

// ---- Blocked categories ----

QList<BloqueoCategoria> DAO_XX0100::getBloqueoCategorias()
{
    // Hours 0 to 4 belong to the business day that began the evening before.
    auto hora = [](const QString& parte) {
        bool esNumero = false;
        const double n = NumeroTexto::leer(parte, &esNumero);
        // "0" becomes "24" and "2" becomes "26", while "5", "2.5" and text that is no number pass
        // unchanged.
        if (esNumero && n >= 0 && n <= 4 && n == std::floor(n))
            return QString::number(static_cast<int>(n) + 24);
        return parte;
    };
    QList<BloqueoCategoria> bloqueos;
    for (const FilaFamilia& f : filasConPrefijo(QStringLiteral("BLQ"))) {
        // A block from 22 to 2 is stored as "22**2" and read as 22 and 26, so the final hour is
        // still the larger one.
        const QStringList partes = f.descripcion.split(QStringLiteral("**"));
        // The key is "BLQ", a blank and the category, hence the cut after four characters. Without
        // "**" the whole text is taken as the first hour and the final hour stays empty.
        bloqueos << BloqueoCategoria{f.nombre.mid(4), hora(partes.value(0)),
                                     partes.size() > 1 ? hora(partes.value(1)) : QString()};
    }
    // One blank entry stands for no blocks at all, so callers have to check that Categoria has
    // text.
    if (bloqueos.isEmpty())
        bloqueos << BloqueoCategoria{};
    return bloqueos;
}

void DAO_XX0100::LimpiarBloqueoCategoria()
{
    bd().comando(QStringLiteral("DELETE FROM XX0100 WHERE UPPER(NOMBRE) LIKE 'BLQ%'"));
}

// ---- Price levels ----

QStringList DAO_XX0100::getListaPrecios()
{
    // The result has this many entries whatever is stored: places 0 to 5, with the base price at
    // 0.
    constexpr int kPlazas = 6;
    const int largo = static_cast<int>(QStringLiteral("Precio").size());
    QStringList nombres(kPlazas);
    QList<bool> ocupada(kPlazas, false);
    bool alguna = false;
    // Each row goes to the place its key's number gives, so a missing level shifts none of the others.
    for (const FilaFamilia& f : filasConPrefijo(QStringLiteral("Precio"))) {
        // "Precio 3" goes to place 3. A key without a plain number, such as "Precio" alone, gets
        // -1 and is passed over.
        const int plaza = numeroTrasPrefijo(f.nombre, largo, -1);
        // The range test must come before the look into `ocupada`, which has only six entries. If
        // two rows carry the same number, the one written first keeps the place.
        if (plaza < 0 || plaza >= kPlazas || ocupada[plaza])
            continue;
        ocupada[plaza] = true;
        alguna = true;
        nombres[plaza] = f.descripcion;
    }
    auto nombrePorDefecto = [](int plaza) {
        return plaza == 0 ? QStringLiteral("Precio Base") : QStringLiteral("Precio %1").arg(plaza);
    };
    // With no usable row the names are "Precio Base" and "Precio 1" to "Precio 4", and the sixth
    // stays empty. With rows, only a stored level whose text is blank gets its default name: if
    // just 0 and 3 are stored, the other four places stay empty.
    for (int i = 0; i < kPlazas; ++i) {
        if (!alguna && i < kPlazas - 1)
            nombres[i] = nombrePorDefecto(i);
        else if (ocupada[i] && nombres[i].isEmpty())
            nombres[i] = nombrePorDefecto(i);
    }
    return nombres;
}

// ---- Payment methods ----

QList<MedioPago> DAO_XX0100::getMediosPago(bool soloActivos)
{
    // The condition takes in each key that begins with the fourteen characters "Medios de Pago".
    // VR is sorted as a number, so code 10 follows 9. The optional filter carries its own final
    // blank because it stands directly before ORDER BY.
    Recordset rs =
        bd().Query(QStringLiteral("SELECT * FROM XX0100 WHERE UPPER(LEFT(NOMBRE, 14)) = 'MEDIOS DE PAGO' %1"
                                  "ORDER BY COALESCE(CDBL(VR), 0), Id")
                       .arg(soloActivos ? QStringLiteral("AND visible <> 0 ") : QString()));
    QList<MedioPago> medios;
    for (; !rs.Eof(); rs.MoveNext()) {
        MedioPago m;
        m.Nombre = rs.texto(QStringLiteral("NOMBRE"));
        m.Descripcion = rs.texto(QStringLiteral("DESCRIPCION"));
        m.Visible = rs.Fields(QStringLiteral("visible")).toInt() != 0;
        m.Vr = rs.texto(QStringLiteral("VR"));
        m.Vr2 = rs.Fields(QStringLiteral("Vr2")).toDouble();
        m.Usuario = rs.texto(QStringLiteral("Usuario"));
        m.Imagen = RstADO::CargarImagenCampo(rs.Fields(QStringLiteral("Imagen")));
        m.acceso = rs.texto(QStringLiteral("acceso"));
        medios << m;
    }
    // An empty table gives one default-built entry, so a list of size one does not prove that a
    // payment medium exists.
    if (medios.isEmpty())
        medios << MedioPago{};
    return medios;
}

void DAO_XX0100::setMedioPago(const MedioPago& medio)
{
    clsConnAdmin& c = bd();
    // The method goes back to the row it was read from: its key and its order code. A record built
    // without a key names a card row, as methods were first kept.
    const QString clave = medio.Nombre.isEmpty() ? QStringLiteral("Medios de Pago Tarjeta") : medio.Nombre;
    // Key and VR are needed together because several media can share one key. VR serves only to
    // find the row and is not among the columns updated, so the code of a medium cannot be changed
    // through here.
    Recordset fila =
        c.Query(QStringLiteral("SELECT Id FROM XX0100 WHERE UPPER(NOMBRE) = UPPER(?) "
                               "AND UPPER(LEFT(NOMBRE, 14)) = 'MEDIOS DE PAGO' AND VR = ? ORDER BY Id LIMIT 1"),
                {valorTexto(clave), valorTexto(medio.Vr)});
    // A medium that matches no row is dropped silently; this method never adds one.
    if (fila.Eof())
        return;
    const qlonglong id = fila.Fields(QStringLiteral("Id")).toLongLong();
    // In the order of the SET columns of the statement below.
    QVariantList valores{valorTexto(medio.Descripcion), medio.Vr2, valorTexto(medio.Usuario), medio.Visible,
                         valorTexto(medio.acceso)};
    QString imagen;
    // A null picture, or one that could not be encoded, leaves the Imagen column out of the
    // update, so the picture already stored stays instead of being cleared.
    const QByteArray png = medio.Imagen.isNull() ? QByteArray() : bytesPng(medio.Imagen);
    if (!png.isEmpty()) {
        imagen = QStringLiteral(", Imagen = ?");
        valores << png;
    }
    // The Id goes in last because its mark follows the optional picture's.
    valores << id;
    c.comando(
        QStringLiteral(
            "UPDATE XX0100 SET DESCRIPCION = ?, Vr2 = ?, Usuario = ?, visible = ?, acceso = ?%1 WHERE Id = ?")
            .arg(imagen),
        valores);
}

// ---- Kitchen printers ----

void DAO_XX0100::RegistrarImpresorasNegocio()
{
    // Without any printer the tickets are kept as PDF files, and the grid says so.
    const QString primera = ListaImpresoras::instalada().primera();
    const QString impresora = primera.isEmpty() ? ListaImpresoras::opcionCarpetaPdf() : primera;
    // This is the second printer, kept in VR; with no printer installed it is the word "Ninguna",
    // while the first one becomes the PDF folder option.
    const QString respaldo = primera.isEmpty() ? QStringLiteral("Ninguna") : primera;
    clsConnAdmin& c = bd();
    Transaccion t(c);
    // The blank after IMPRIME matters: it keeps the pattern to the area rows and away from
    // settings such as "Imprimir Turno" or "Imprimie Leyenda Propina Cuenta". The former
    // assignment of each area is lost, since the loop gives the same printer to all of them.
    c.comando(QStringLiteral("DELETE FROM XX0100 WHERE UPPER(NOMBRE) LIKE 'IMPRIME %'"));
    for (const QString& area : areasProductos())
        c.comando(QStringLiteral("INSERT INTO XX0100 (NOMBRE, DESCRIPCION, VR) VALUES (?, ?, ?)"),
                  {QStringLiteral("IMPRIME ") + area, impresora, respaldo});
    // Deletion and inserts are committed together, so a failure halfway does not commit a partial
    // list of areas.
    t.commit();
}

// The areas are taken from the products, so an area no product uses is not listed, and names of
// two characters or fewer are left out.
QStringList DAO_XX0100::areasProductos()
{
    QStringList r;
    Recordset areas = bd().Query(QStringLiteral(
        "SELECT NEGOCIO FROM PRODUCTOS WHERE LEN(NEGOCIO) > 2 GROUP BY NEGOCIO ORDER BY NEGOCIO"));
    for (; !areas.Eof(); areas.MoveNext())
        r << areas.texto(QStringLiteral("NEGOCIO"));
    return r;
}

// Asks for a single row only, as it matters whether there is one and not how many.
bool DAO_XX0100::listaImpresorasVacia()
{
    return bd()
        .Query(QStringLiteral("SELECT Id FROM XX0100 WHERE UPPER(NOMBRE) LIKE 'IMPRIME %' LIMIT 1"))
        .Eof();
}

Recordset DAO_XX0100::RsListaImpresoras()
{
    // "IMPRIME " takes eight characters, so the area starts at the ninth: "IMPRIME Cocina" shows
    // as "Cocina".
    return bd().Query(QStringLiteral("SELECT MID(NOMBRE, 9) AS \"Area\", DESCRIPCION, VR FROM XX0100 "
                                     "WHERE UPPER(NOMBRE) LIKE 'IMPRIME %' ORDER BY Id"));
}

// Replaces a loader installed earlier and does not run the new one: ImpresorasArea changes only
// when RecargarImpresorasArea or VariablesEntorno2 runs.
void DAO_XX0100::instalarCargadorImpresorasArea(CargadorImpresorasArea cargador)
{
    g_cargadorImpresoras = std::move(cargador);
}

void DAO_XX0100::RecargarImpresorasArea()
{
    if (!g_cargadorImpresoras)
        return;
    try {
        // The assignment happens after the loader has returned, so an error leaves the previous
        // routes in use.
        ImpresorasArea = g_cargadorImpresoras();
    } catch (const DatabaseError& e) {
        // The error is logged and goes no further, whereas in VariablesEntorno2 an error from the
        // same loader reaches the caller.
        qWarning().noquote() << e.text();
    }
}

// ---- Loaders and business date ----

void DAO_XX0100::VariablesEntorno()
{
    // Everything is read before anything is assigned: a database error leaves the variables as they were.
    const LecturaConfiguracion l(bd());
    // The control date and the price names need queries of their own, so they are read up here and
    // assigned further down.
    const QDate fechaControl = fechaRegistroControl();
    const QStringList precios = getListaPrecios();

    ModoFuncionamiento = l.entero(QStringLiteral("Modo Funcionamiento"), 0);
    NombreRepresentanteLegal = l.texto(QStringLiteral("Nombre Representante Legal"));
    Apellido1RepresentanteLegal = l.texto(QStringLiteral("Apellido 1 Representante Legal"));
    Apellido2RepresentanteLegal = l.texto(QStringLiteral("Apellido 2 Representante Legal"));
    NombreEstablecimiento = l.texto(QStringLiteral("Nombre Establecimiento"));
    ActividadEconomica = l.texto(QStringLiteral("Actividad Economica"));
    Nit = l.texto(QStringLiteral("Nit"));
    FacturaPrefijo = l.texto(QStringLiteral("Factura Prefijo"));
    NumeroIdentificacion = l.texto(QStringLiteral("Numero Identificacion"));
    ResolucionDianFacturacion = l.texto(QStringLiteral("Resolucion Dian Facturacion"));
    ResolucionDianFecha = l.texto(QStringLiteral("Resolucion Dian Fecha"));
    FacturaInicial = l.texto(QStringLiteral("Factura Inicial"));
    FacturaFinal = l.texto(QStringLiteral("Factura Final"));
    Regimen = l.texto(QStringLiteral("Regimen"));
    CodigoActividadEconomica = l.texto(QStringLiteral("Codigo Actividad Economica"));
    Direccion = l.texto(QStringLiteral("Direccion"));
    Telefono1 = l.texto(QStringLiteral("Telefono 1"));
    Telefono2 = l.texto(QStringLiteral("Telefono 2"));
    ClaveCliente = l.texto(QStringLiteral("Clave"));
    ImprimirAlGrabar = l.texto(QStringLiteral("Imprimir al grabar"));

    if (fechaControl.isValid()) {
        FechaSistemaDia = fechaControl;
    } else {
        // Nothing can be dated without a business date: the station's date stands in, and the user is told.
        FechaSistemaDia = Reloj::hoy();
        // The message takes its title from NombreEstablecimiento, so it has to come after that
        // variable has been assigned.
        ModuleMsg::MensajeAdvertencia(
            QStringLiteral(
                "No se encontró el registro de control de la tabla de comandas. Se toma la fecha de hoy, "
                "%1, como fecha de trabajo.")
                .arg(FechaSistemaDia.toString(QStringLiteral("dd/MM/yyyy"))),
            NombreEstablecimiento);
    }
    // The text form of FechaSistemaDia; whoever sets one must set the other, as
    // RefrescarFechaSistema does too.
    FechaSistema = FechaSistemaDia.toString(QStringLiteral("yyyy-MM-dd"));

    CodigoSucursal = l.texto(QStringLiteral("Codigo Sucursales y Agencias"));
    NombreSucursal = l.texto(QStringLiteral("Nombre Sucursales y Agencias"));
    SitioRecepcionRemision = l.texto(QStringLiteral("Sitio Recepcion Remisiones"));
    NombreSincronizador = l.texto(QStringLiteral("Nombre Sincronizador"));

    // A path longer than the value column goes on in VR; the blank an ordinary update leaves in VR is
    // no part of the path.
    auto ruta = [&l](const QString& clave) {
        QString r = l.texto(clave) + l.valor2(clave);
        // Only blanks at the end are removed, so a blank inside the path or at the seam of the two
        // parts survives. A setting with nothing but the blank in VR comes out empty.
        while (!r.isEmpty() && r.back().isSpace())
            r.chop(1);
        return r;
    };
    DireccionTeamViewer = ruta(QStringLiteral("Direccion TeamViewer"));
    // The search runs only when no path is configured. The first file that exists wins, and it is
    // kept in the variable without being written to the settings; if none exists the variable
    // stays empty.
    if (DireccionTeamViewer.isEmpty()) {
        for (const QString& candidata :
             {QStringLiteral("C:\\Program Files (x86)\\TeamViewer\\TeamViewer.exe"),
              QStringLiteral("C:\\Program Files\\TeamViewer\\TeamViewer.exe"),
              QStringLiteral("C:\\Archivos de Programa\\TeamViewer\\TeamViewer.exe")}) {
            if (QFileInfo::exists(candidata)) {
                DireccionTeamViewer = candidata;
                break;
            }
        }
    }
    DireccionWamp = ruta(QStringLiteral("Direccion Wamp"));

    TerminalCliente = l.flagUno(QStringLiteral("Terminal Cliente"));
    ServidorUnoUno = l.flagUno(QStringLiteral("Servidor Uno Uno"));
    ServidorUnoMuchos = l.flagUno(QStringLiteral("Servidor Uno Muchos"));
    SucursalDependiente = l.flagUno(QStringLiteral("Sucursal Dependiente"));
    CodigoServidor = l.texto(QStringLiteral("Codigo Servidor"));
    NombresPrecios = precios;
}

void DAO_XX0100::VariablesEntorno2()
{
    // Everything is read before anything is assigned: a database error leaves the variables as they were.
    const LecturaConfiguracion l(bd());
    // These queries are not part of `l` and can fail one by one, so their results wait in locals
    // until the assignments begin.
    const QString pieFactura = getLongVariable(QStringLiteral("Pie de Factura"));
    const QString encabezadoFactura = getLongVariable(QStringLiteral("Encabezado de Factura"));
    const QString piePreFactura = getLongVariable(QStringLiteral("Pie de PreFactura"));
    const QString encabezadoPreFactura = getLongVariable(QStringLiteral("Encabezado de PreFactura"));
    // Hidden media are left out here, so MediosPago cannot be used to look up the code of a medium
    // hidden since.
    const QList<MedioPago> medios = getMediosPago(true);
    // Without a loader the routes become an empty list, unlike RecargarImpresorasArea, which then
    // leaves ImpresorasArea as it was.
    const QList<ImpresoraArea> rutas = g_cargadorImpresoras ? g_cargadorImpresoras() : QList<ImpresoraArea>();
    // Taken from the global that VariablesEntorno fills; run before it, this would see an old or
    // empty regime and could choose other titles for the bills. The comparison respects case.
    const bool comun = Regimen == QLatin1String("Comun");

    // Printing and documents.
    PreguntarCopiaFactura = l.flagUno(QStringLiteral("Preguntar Copia Factura"));
    NumeroCopiasFacturas = l.entero(QStringLiteral("Numero Copias Facturas"), 1);
    ImprimirReciboPago = l.flagUno(QStringLiteral("Imprimir Recibo de Pago"));
    ImprimirComanda = l.texto(QStringLiteral("Imprimir Comanda"));
    ImprimirFacturaEn = l.texto(QStringLiteral("Imprimir Factura En"));
    MarcaImpresora = l.texto(QStringLiteral("Marca Impresora"));
    ImprimirRemisionEn = l.texto(QStringLiteral("Imprimir Remision En"));
    ImprimirComandaEn = l.texto(QStringLiteral("Imprimir Comanda En"));
    ImprimirCopiaComandaRespaldo = l.flagUno(QStringLiteral("Imprimir Copia Comanda Respaldo"));
    NumeroDeComandas = l.entero(QStringLiteral("Numero De Comandas"), 0);
    ValeAnulacionComandas = l.flagUno(QStringLiteral("Vale Anulacion Comandas"));

    // Invoice and bill layout.
    DatoFacturaClienteNombre = l.flagAplica(QStringLiteral("Dato Factura Cliente Nombre"));
    DatoFacturaClienteDireccion = l.flagAplica(QStringLiteral("Dato Factura Cliente Direccion"));
    DatoFacturaClienteTelefono = l.flagAplica(QStringLiteral("Dato Factura Cliente Telefono"));
    DatoFacturaClienteCedula = l.flagAplica(QStringLiteral("Dato Factura Cliente Cedula"));
    DatoFacturaEmpleadoNombre = l.flagAplica(QStringLiteral("Dato Factura Empleado Nombre"));
    DatoFacturaEmpleadoDireccion = l.flagAplica(QStringLiteral("Dato Factura Empleado Direccion"));
    DatoFacturaEmpleadoTelefono = l.flagAplica(QStringLiteral("Dato Factura Empleado Telefono"));
    DatoFacturaEmpleadoCedula = l.flagAplica(QStringLiteral("Dato Factura Empleado Cedula"));
    NumeroMesaFactura = l.flagUno(QStringLiteral("Numero Mesa Factura"));
    HoraFactura = l.flagUno(QStringLiteral("Hora Factura"));
    PermanenciaFactura = l.flagUno(QStringLiteral("Permanencia Factura"));
    PersonasFactura = l.flagUno(QStringLiteral("Personas Factura"));
    NombreMeseroFactura = l.flagUno(QStringLiteral("Nombre Mesero Factura"));
    TamanoFactura = l.texto(QStringLiteral("Tamaño de Factura"));
    NombreFacturaNoCerrada = NombresDocumento::titulo(NombresDocumento::Documento::NoCerrada,
                                                      l.texto(QStringLiteral("Nombre factura no cerrada")), comun);
    NombreFacturaCerrada = NombresDocumento::titulo(NombresDocumento::Documento::Cerrada,
                                                    l.texto(QStringLiteral("Nombre factura cerrada")), comun);
    TituloVendedor = l.texto(QStringLiteral("Titulo del Vendedor"));
    // A blank setting would leave the documents without a title for the seller, so "Mesero" takes
    // its place.
    if (TituloVendedor.isEmpty())
        TituloVendedor = QStringLiteral("Mesero");
    PieFactura = pieFactura;
    EncabezadoFactura = encabezadoFactura;
    PiePreFactura = piePreFactura;
    EncabezadoPreFactura = encabezadoPreFactura;
    ImprimieLeyendaPropinaCuentaNoCerrada =
        l.flagUno(QStringLiteral("Imprimie Leyenda Propina Cuenta No Cerrada"));
    ImprimieLeyendaPropinaCuenta = l.flagUno(QStringLiteral("Imprimie Leyenda Propina Cuenta"));
    ImprimieEspacioClienteCuentaNoCerrada =
        l.flagUno(QStringLiteral("Imprimie Espacio Cliente Cuenta No Cerrada"));
    ImprimieEspacioClienteCuenta = l.flagUno(QStringLiteral("Imprimie Espacio Cliente Cuenta"));
    ResaltarTotalCuenta = l.flagUno(QStringLiteral("ResaltarTotal Cuenta"));
    PresentacionProductosCuenta = l.texto(QStringLiteral("Presentacion Productos Cuenta"));
    AgruparProductosCuenta = l.flagAplica(QStringLiteral("Agrupar Productos Cuenta"));
    NumeracionServer = l.flagUno(QStringLiteral("Numeracion Server"));
    NumeracionCuentasAbiertas = l.flagNoCero(QStringLiteral("Numeracion Cuentas Abiertas"));
    ImprimirTurno = l.flagUno(QStringLiteral("Imprimir Turno"));
    FacturacionLocalizador = l.flagUno(QStringLiteral("Facturacion Localizador"));

    // Tips, service and amounts.
    Servicio = l.entero(QStringLiteral("Servicio"), 0);
    Propina = l.flagAplica(QStringLiteral("Propina"));
    OpcionPropina5y10 = l.flagUno(QStringLiteral("Opcion Propina 5% y 10%"));
    PropinaAntesImprimir = l.flagUno(QStringLiteral("Propina Antes Imprimir"));
    PropinaMostrador = l.flagUno(QStringLiteral("Propina Mostrador"));
    RedondearValores = l.flagNoCero(QStringLiteral("Redondear Valores"));
    FacturacionDecimales = l.flagUno(QStringLiteral("Facturacion Decimales"));

    // Order taking and login.
    ClaveAdicional = l.flagUno(QStringLiteral("Clave Adicional"));
    AsignarVentasAEmpleado = l.flagUno(QStringLiteral("Asignar Ventas A Empleado"));
    AsignaVentaMostrador = l.flagUno(QStringLiteral("Asigna Venta Mostrador"));
    AsignaRecomendador = l.flagUno(QStringLiteral("Asigna Recomendador"));
    NumeroPersonasComanda = l.flagNoCero(QStringLiteral("Numero Personas Comanda"));
    ComandaCodigos = l.flagUno(QStringLiteral("Comanda Codigos"));
    ComandaTablet = l.flagUno(QStringLiteral("Comanda Tablet"));
    ComandaMesaVariable = l.flagUno(QStringLiteral("Comanda Mesa Variable"));
    ComandaSoloMostrador = l.flagUno(QStringLiteral("Comanda solo mostrador"));
    MedioPagoPreCuenta = l.flagUno(QStringLiteral("Medio Pago PreCuenta"));
    DespacharComandasSinValidacion = l.flagUno(QStringLiteral("Despachar Comandas Sin Validacion"));

    // Close, cash and reversals.
    ImprimirConsolidadoCierre = l.flagUno(QStringLiteral("Imprimir Consolidado Cierre"));
    ImprimirConsolidadoCierreProductos = l.flagUno(QStringLiteral("Imprimir Consolidado Cierre Productos"));
    ImprimirConsolidadoCierreCategorias = l.flagUno(QStringLiteral("Imprimir Consolidado Cierre Categorias"));
    ImprimirConsolidadoCierreCategoriasDescuentos =
        l.flagUno(QStringLiteral("Imprimir Consolidado Cierre Categorias Descuentos"));
    ImprimirConsolidadoCierreCategoriasImpuestos =
        l.flagUno(QStringLiteral("Imprimir Consolidado Cierre Categorias Impuestos"));
    ImprimirConsolidadoCierreNegocio = l.flagUno(QStringLiteral("Imprimir Consolidado Cierre Negocio"));
    ImprimirConsolidadoCierreNegocioDescuentos =
        l.flagUno(QStringLiteral("Imprimir Consolidado Cierre Negocio Descuentos"));
    ImprimirConsolidadoCierreNegocioImpuestos =
        l.flagUno(QStringLiteral("Imprimir Consolidado Cierre Negocio Impuestos"));
    ImprimirConsolidadoComprasProveedores =
        l.flagUno(QStringLiteral("Imprimir Consolidado Compras Proveedores"));
    ImprimirConsolidadoCierreCompras = l.flagUno(QStringLiteral("Imprimir Consolidado Cierre Compras"));
    ImprimirConsolidadoCierreTerceros = l.flagUno(QStringLiteral("Imprimir Consolidado Cierre Terceros"));
    ImprimirConsolidadoCierreMedios = l.flagUno(QStringLiteral("Imprimir Consolidado Cierre Medios"));
    ImprimirConsolidadoCierreTraslados = l.flagUno(QStringLiteral("Imprimir Consolidado Cierre Traslados"));
    ImprimirConsolidadoCierreMesa = l.flagUno(QStringLiteral("Imprimir Consolidado Cierre Mesa"));
    ImprimirCuadreCaja = l.flagUno(QStringLiteral("Imprimir Cuadre Caja"));
    ImprimirRelacionFacturas = l.flagUno(QStringLiteral("Imprimir Relacion Facturas"));
    ImprimirVentaAcompanamientos = l.flagUno(QStringLiteral("Imprimir Venta Acompanamientos"));
    ImprimirVentasLinea = l.flagUno(QStringLiteral("Imprimir Ventas Linea"));
    AgrupaVentasLinea = l.flagUno(QStringLiteral("Agrupa Ventas Linea"));
    AgrupacionReporteFacturasMesa = l.flagUno(QStringLiteral("Agrupacion Reporte Facturas Mesa"));
    LiquidarComisionCierre = l.flagUno(QStringLiteral("Liquidar Comision Cierre"));
    CierreParcial = l.flagUno(QStringLiteral("Cierre Parcial"));
    ActualizarSaldoEntrega = l.flagAplica(QStringLiteral("Actualizar Saldo Entrega"));
    JustificacionReversiones = l.flagUno(QStringLiteral("Justificacion Reversiones"));

    // The largest amount or quantity a box takes; a business that needs more raises it here.
    NumeroTexto::fijarTopeValores(l.numero(QStringLiteral("Tope Valores"), NumeroTexto::kTopeValoresInicial));

    // Discounts and the business day's happy hour: the weekday's own row when its VR holds the percent,
    // else the general range and percent.
    Descuento = l.flagAplica(QStringLiteral("Descuento"));
    ValorDescuento = l.numero(QStringLiteral("Valor Descuento"), 0);
    // Sunday is 1, so on a Wednesday the key is "Hora Feliz Dia 4". The day comes from the
    // business date, which can still be the evening before; with no business date loaded, the
    // station's date is used.
    const QString claveDia = QStringLiteral("Hora Feliz Dia %1").arg(diaSemana(diaNegocio()));
    bool hayPorcentajeDia = false;
    const double porcentajeDia = NumeroTexto::leer(l.valor2(claveDia), &hayPorcentajeDia);
    // "17**20" gives two parts, which become "17:00:00" and "20:00:00". A missing setting splits
    // into a single empty part and so fails the size test below.
    const QStringList horasDia = l.texto(claveDia).split(QStringLiteral("**"));
    // Both halves are required: a weekday row with a percent but without two hours is ignored as a
    // whole, so the percent of one source never meets the hours of the other.
    if (hayPorcentajeDia && horasDia.size() == 2) {
        HoraFelizDescuento = porcentajeDia;
        HoraFelizDesde = horaEnPunto(horasDia[0]);
        HoraFelizHasta = horaEnPunto(horasDia[1]);
    } else {
        HoraFelizDescuento = l.numero(QStringLiteral("Hora Feliz Descuento"), 0);
        // The general range is used as stored, without horaEnPunto, so its two parts must already
        // be full times such as "17:00:00".
        const QStringList rango = l.texto(QStringLiteral("Hora Feliz Rango")).split(QStringLiteral("**"));
        // A range that is not two times joined by "**" gives no happy hour.
        HoraFelizDesde = rango.size() == 2 ? rango[0] : QStringLiteral("00:00:00");
        HoraFelizHasta = rango.size() == 2 ? rango[1] : QStringLiteral("00:00:00");
    }

    // Inventory.
    ManejoInventarioSinPresentaciones = l.flagUno(QStringLiteral("Manejo Inventario Sin Presentaciones"));
    NoComandaInventarioNegativo = l.flagUno(QStringLiteral("No Comanda Inventario Negativo"));
    // Group, subgroup and category digits matter here only for the sum below, so they stay local;
    // the subcategory and code digits are also kept on their own.
    const int digitosGrupo = l.entero(QStringLiteral("Digitos Grupo Inv"), 1);
    const int digitosSubGrupo = l.entero(QStringLiteral("Digitos SubGrupo Inv"), 1);
    const int digitosCategoria = l.entero(QStringLiteral("Digitos Categoria Inv"), 1);
    DigitosSubCategoriaInv = l.entero(QStringLiteral("Digitos SubCategoria Inv"), 1);
    DigitosCodigoInv = l.entero(QStringLiteral("Digitos Codigo Inv"), 4);
    // With one digit for each of the four levels the prefix is 4 characters long.
    LongitudPrefijoInventario = digitosGrupo + digitosSubGrupo + digitosCategoria + DigitosSubCategoriaInv;

    // Deliveries, notifications and credits.
    ValorDomicilio = l.numero(QStringLiteral("Valor Domicilio"), 3000);
    ConceptoDomicilio = l.texto(QStringLiteral("Concepto Domicilio"));
    // A blank concept is replaced, so ConceptoDomicilio always holds some text.
    if (ConceptoDomicilio.isEmpty())
        ConceptoDomicilio = QStringLiteral("Domicilio");
    ImprimirNotificacionesCompras = l.flagUno(QStringLiteral("Imprimir Notificaciones Compras"));
    ImprimirNotificacionesEgresos = l.flagUno(QStringLiteral("Imprimir Notificaciones Egresos"));
    ImprimirNotificacionesCxPg = l.flagUno(QStringLiteral("Imprimir Notificaciones CxPg"));
    ImprimirNotificacionesCreditos = l.flagUno(QStringLiteral("Imprimir Notificaciones Creditos"));
    EmailCorreccionComandas = l.flagUno(QStringLiteral("Email Correccion Comandas"));
    EmailEntregaCaja = l.flagUno(QStringLiteral("Email Entrega de Caja"));
    EmailReversionFacturas = l.flagUno(QStringLiteral("Email Reversion Facturas"));
    FechaPagoCreditoVentas = l.flagUno(QStringLiteral("Fecha Pago Credito Ventas"));
    CupoCrediticioClientes = l.flagUno(QStringLiteral("Cupo Crediticio Clientes"));

    // Filled from the lists read at the top. Querying them here could raise an error with all the
    // variables above already changed.
    MediosPago = medios;
    ImpresorasArea = rutas;
}

// Picks up a business date changed in the control row. If that date cannot be read, the loaded one
// stays and is returned; the station's date is not used here, so with no date loaded at all the
// text is empty.
QString DAO_XX0100::RefrescarFechaSistema()
{
    const QDate fecha = fechaRegistroControl();
    if (fecha.isValid()) {
        FechaSistemaDia = fecha;
        FechaSistema = fecha.toString(QStringLiteral("yyyy-MM-dd"));
    }
    return FechaSistemaDia.toString(QStringLiteral("dd/MM/yyyy"));
}

// Has no WHERE, so each product gets the new ImpX and the 'X' in Actualiza. Only the exact text
// "Comun" gives 1; other texts, "comun" among them, give 0. Neither the Regimen variable nor its
// stored setting is changed here.
void DAO_XX0100::CambiarRegimen(const QString& regimen)
{
    bd().comando(QStringLiteral("UPDATE PRODUCTOS SET ImpX = ?, Actualiza = 'X'"),
                 {regimen == QLatin1String("Comun") ? 1 : 0});
}
