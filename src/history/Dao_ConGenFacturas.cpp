#include "history/Dao_ConGen.h"

#include "history/RangoHistoria.h"
#include "orders/ImpuestoFacturas.h"

#include "foundation/base/EnParalelo.h"
#include "foundation/base/ModuleMsg.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/LecturaEnTramos.h"
#include "foundation/db/clsConnAdmin.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <limits>
#include <mutex>
#include <vector>

namespace
{

// What the invoice list gives: each column's expression and its name. The people's columns are
// filled after the statement (see FacturasDia); the statement leaves each id in the name's column.
const QList<QPair<QString, QString>> kSalidaFacturas = {
    {QStringLiteral("f.mesa"), QStringLiteral("Mesa")},
    {QStringLiteral("f.id"), QStringLiteral("id")},
    {QStringLiteral("f.total"), QStringLiteral("Total")},
    {QStringLiteral("f.total - f.impuesto"), QStringLiteral("SubTotal")},
    {QStringLiteral("f.impuesto"), QStringLiteral("Impuesto")},
    {QStringLiteral("f.hrs"), QStringLiteral("Hrs")},
    {QStringLiteral("f.fecha"), QStringLiteral("FECHA")},
    {QStringLiteral("f.tercero"), QStringLiteral("Nombre Doctor")},
    {QStringLiteral("NULL"), QStringLiteral("Documento Doctor")},
    {QStringLiteral("NULL"), QStringLiteral("Direccion Doctor")},
    {QStringLiteral("NULL"), QStringLiteral("Telefono Doctor")},
    {QStringLiteral("f.especie"), QStringLiteral("Especie")},
    {QStringLiteral("f.usuario"), QStringLiteral("Nombre Paciente")},
    {QStringLiteral("NULL"), QStringLiteral("Documento Paciente")},
    {QStringLiteral("NULL"), QStringLiteral("Direccion Paciente")},
    {QStringLiteral("NULL"), QStringLiteral("Telefono Paciente")},
    {QStringLiteral("f.primera"), QStringLiteral("primera")}};

// The text is 1 to 15 digits: a number to both engines and to the general reading, converted exactly.
// Each engine tells it by a pattern, which makes no copy of each line's text as trimming would.
QString soloDigitos(const QString& columna)
{
    const QString sinOtra = ConexionBD->motor() == MotorBD::SQLite ? QStringLiteral("%1 NOT GLOB '*[^0-9]*'")
                                                                   : QStringLiteral("%1 !~ '[^0-9]'");
    return QStringLiteral("(LENGTH(%1) <= 15 AND %1 <> '' AND ").arg(columna) + sinOtra.arg(columna) +
           QLatin1Char(')');
}

// Name, document, address and telephone of the parties named by `claves`, by the text of their id.
// Only a text that is an id as the database writes it (digits, no leading zero) can name one, so
// those are looked up by the key, a few hundred at a time, whatever the size of the parties' table.
QHash<QString, QVariantList> personasDe(const QSet<QString>& claves)
{
    QVariantList ids;
    for (const QString& clave : claves) {
        bool ok = false;
        const qlonglong id = clave.toLongLong(&ok);
        if (ok && QString::number(id) == clave)
            ids << id;
    }
    QHash<QString, QVariantList> personas;
    constexpr qsizetype kPorConsulta = 500;
    for (qsizetype desde = 0; desde < ids.size(); desde += kPorConsulta) {
        const QVariantList tramo = ids.mid(desde, kPorConsulta);
        QStringList marcas(tramo.size(), QStringLiteral("?"));
        const Recordset rs = ConexionBD->Query(
            QStringLiteral("SELECT CAST(idTercero AS VARCHAR(20)) AS clave, nombre, IdDocumento, Direccion, Telefono1 "
                           "FROM TERCEROS WHERE idTercero IN (%1)")
                .arg(marcas.join(QLatin1Char(','))),
            tramo);
        for (const QVariantList& fila : rs.filas())
            personas.insert(fila.at(0).toString(), fila.mid(1));
    }
    return personas;
}

// The engine's order of values of a column: nulls, then numbers by value, then texts.
int clase(const QVariant& v)
{
    if (v.isNull())
        return 0;
    return v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray ? 2 : 1;
}

// A whole number as each engine's reading gives it (PostgreSQL's a count or key that is not
// negative as an unsigned one); false for any other value.
bool entero(const QVariant& v, qlonglong& n)
{
    switch (v.typeId()) {
    case QMetaType::LongLong:
        n = *static_cast<const qlonglong*>(v.constData());
        return true;
    case QMetaType::ULongLong: {
        const qulonglong u = *static_cast<const qulonglong*>(v.constData());
        n = static_cast<qlonglong>(u);
        return u <= static_cast<qulonglong>(std::numeric_limits<qlonglong>::max());
    }
    case QMetaType::Int:
        n = *static_cast<const int*>(v.constData());
        return true;
    default:
        return false;
    }
}

int comparar(const QVariant& a, const QVariant& b)
{
    const int ca = clase(a), cb = clase(b);
    if (ca != cb)
        return ca < cb ? -1 : 1;
    if (ca == 0)
        return 0;
    if (ca == 2)
        return a.toString().compare(b.toString());
    const double x = a.toDouble(), y = b.toDouble();
    return x < y ? -1 : (x > y ? 1 : 0);
}

// Sorts the rows by the columns `orden`, the first first, as the engine would; rows alike keep their
// order. A year's sort compares a few million pairs: each row's whole numbers are read out once
// beforehand, and only the other values are compared as values.
void ordenar(QList<QVariantList>& filas, const std::array<int, 4>& orden)
{
    struct Clave {
        std::array<qlonglong, 4> numero{};
        std::array<bool, 4> entero{};
        const QVariantList* fila = nullptr;
    };
    const auto menor = [&orden](const Clave& a, const Clave& b) {
        for (size_t k = 0; k < orden.size(); ++k) {
            int r = 0;
            if (a.entero[k] && b.entero[k])
                r = a.numero[k] < b.numero[k] ? -1 : (a.numero[k] > b.numero[k] ? 1 : 0);
            else
                r = comparar(a.fila->at(orden[k]), b.fila->at(orden[k]));
            if (r != 0)
                return r < 0;
        }
        return false;
    };
    // A long list is sorted in parts side by side, and the parts merged in their order. The engine
    // mostly gives the rows in order already (by day, and each day's invoices by number): a list
    // found in order is left as it came, without sorting or moving its rows.
    std::vector<Clave> claves(static_cast<size_t>(filas.size()));
    const QVariantList* datos = filas.data();
    std::mutex cerrojo;
    std::vector<qsizetype> finales;
    std::atomic<bool> enOrden = true;
    EnParalelo::repartir(filas.size(), EnParalelo::kFilasPorHilo, [&](qsizetype inicio, qsizetype fin) {
        for (qsizetype f = inicio; f < fin; ++f) {
            Clave& clave = claves[static_cast<size_t>(f)];
            clave.fila = &datos[f];
            for (size_t k = 0; k < orden.size(); ++k) {
                const QVariant& v = datos[f].at(orden[k]);
                clave.entero[k] = !v.isNull() && entero(v, clave.numero[k]);
            }
        }
        if (!std::is_sorted(claves.begin() + inicio, claves.begin() + fin, menor)) {
            enOrden = false;
            std::stable_sort(claves.begin() + inicio, claves.begin() + fin, menor);
        }
        const std::lock_guard<std::mutex> guarda(cerrojo);
        finales.push_back(fin);
    });
    std::sort(finales.begin(), finales.end());
    // Each part in order: the list is, when no part begins before the end of the one before.
    for (size_t k = 1; enOrden && k < finales.size(); ++k) {
        const auto primeraDeLaParte = static_cast<size_t>(finales[k - 1]);
        enOrden = !menor(claves[primeraDeLaParte], claves[primeraDeLaParte - 1]);
    }
    if (enOrden)
        return;
    // A list out of order in a few places (a day's numbers passing to one digit more are text to
    // the engine's grouping) has most parts following on from the ones before: those are not merged.
    for (size_t k = 1; k < finales.size(); ++k) {
        const auto inicio = claves.begin() + finales[k - 1];
        if (menor(*inicio, *(inicio - 1)))
            std::inplace_merge(claves.begin(), inicio, claves.begin() + finales[k], menor);
    }
    QList<QVariantList> ordenadas;
    ordenadas.reserve(filas.size());
    for (const Clave& clave : claves)
        ordenadas.append(std::move(*const_cast<QVariantList*>(clave.fila)));
    filas = std::move(ordenadas);
}

// The sale lines the list counts, of the table named `c`: sales with a value whose base reads as
// a number.
QString lineasDeVenta(const QString& c)
{
    return c + QStringLiteral(".Concepto = 'Ventas' AND ") + c + QStringLiteral(".Valor <> 0 AND (") +
           soloDigitos(c + QStringLiteral(".BImp")) + QStringLiteral(" OR ISNUMERIC(") + c +
           QStringLiteral(".BImp) = 1)");
}

// One row per invoice of the range (its first bound's comparison left as %1, the bounds "?"
// markers, valued by limitesFacturas): mesa, id, total, impuesto (as the invoice printed it: each
// rate's tax rounded, then the rates added), hrs, fecha, especie, tercero, usuario and primera, the
// invoice's first line. An invoice's time is the time it was issued, that of its last settlement row
// ("Caja Recibido"), as its printout and its detail show it (see Dao_ConGen::getHoraFactura); one never
// settled keeps its last line's. Those rows are read from their own index (ix_CONGEN_Cobros) in the
// same statement, so none of them is handed to the program.
// Each engine is asked it in the shape it reads without sorting the range's lines. PostgreSQL groups
// the lines by rate and then the rates by invoice, both in the index's order as the lines come.
// SQLite sorts whatever a grouping of the rates' rows asks for (a year's sort cost half again the
// read), so it groups the lines by invoice and rounds the tax of an invoice of a single rate in
// that grouping; only an invoice of several rates has its lines grouped by rate again, by the index,
// for its tax.
QString consultaFacturas(MotorBD motor)
{
    const QString iva = QStringLiteral("SUM(COALESCE(%1.ImpVr, 0))");
    const QString id = QStringLiteral("CASE WHEN %1 THEN CAST(%2 AS BIGINT) ELSE CLNG(%2) END AS id");
    if (motor == MotorBD::PostgreSQL) {
        const QString porTasa =
            QStringLiteral("SELECT c.IdMesa AS mesa, c.IdFactura AS factura, c.Fecha AS fecha, c.Especie AS especie, "
                           "c.Tercero AS tercero, c.Usuario AS usuario, SUM(c.Valor) AS total, ") +
            ImpuestoFacturas::deTasaEnSql(iva.arg(QLatin1Char('c')), motor) +
            QStringLiteral(" AS iva, MAX(c.Hora) AS hrs, MIN(c.IDCOMANDA) AS primera FROM CONGEN AS c WHERE ") +
            lineasDeVenta(QStringLiteral("c")) +
            QStringLiteral(" AND c.Fecha %1 ? AND c.Fecha <= ? "
                           "GROUP BY c.Fecha, c.IdFactura, c.IdMesa, c.Especie, c.Tercero, c.Usuario, c.ImpX");
        const QString porFactura =
            QStringLiteral("SELECT t.mesa AS mesa, t.factura AS factura, ") +
            id.arg(soloDigitos(QStringLiteral("t.factura")), QStringLiteral("t.factura")) +
            QStringLiteral(", SUM(t.total) AS total, SUM(t.iva) AS impuesto, MAX(t.hrs) AS hrs, t.fecha AS fecha, "
                           "t.especie AS especie, t.tercero AS tercero, t.usuario AS usuario, MIN(t.primera) AS "
                           "primera FROM (") +
            porTasa + QStringLiteral(") AS t GROUP BY t.fecha, t.factura, t.mesa, t.especie, t.tercero, t.usuario");
        // Each invoice's last settlement row of the range's days, taken in one backward walk of the
        // settlement rows' index: a look-up per invoice would cost the server a search of two indexes
        // for each of a year's invoices.
        return QStringLiteral("SELECT g.mesa AS mesa, g.id AS id, g.total AS total, g.impuesto AS impuesto, "
                              "COALESCE(k.Hora, g.hrs) AS hrs, g.fecha AS fecha, g.especie AS especie, g.tercero AS "
                              "tercero, g.usuario AS usuario, g.primera AS primera FROM (") +
               porFactura +
               QStringLiteral(") AS g LEFT JOIN (SELECT DISTINCT ON (Fecha, IdFactura) Fecha, IdFactura, Hora FROM "
                              "CONGEN WHERE Concepto = 'Caja Recibido' AND Fecha %1 ? AND Fecha <= ? "
                              "ORDER BY Fecha DESC, IdFactura DESC, IDCOMANDA DESC) AS k "
                              "ON k.Fecha = g.fecha AND k.IdFactura = g.factura");
    }
    // A null rate is a rate of its own to the grouping by rate, as a null in any column of the
    // invoice's key is a value of its own to the grouping by invoice.
    QStringList mismaFactura;
    for (const char* columna : {"Fecha", "IdFactura", "IdMesa", "Especie", "Tercero", "Usuario"})
        mismaFactura << QStringLiteral("l.%1 IS c.%1").arg(QLatin1String(columna));
    const QString porTasas =
        QStringLiteral("(SELECT SUM(r.iva) FROM (SELECT ") +
        ImpuestoFacturas::deTasaEnSql(iva.arg(QLatin1Char('l')), motor) +
        QStringLiteral(" AS iva FROM CONGEN AS l WHERE ") + lineasDeVenta(QStringLiteral("l")) +
        QStringLiteral(" AND ") + mismaFactura.join(QStringLiteral(" AND ")) +
        QStringLiteral(" GROUP BY l.ImpX) AS r)");
    const QString impuesto =
        QStringLiteral("CASE WHEN COUNT(c.ImpX) = 0 OR (COUNT(c.ImpX) = COUNT(*) AND MIN(c.ImpX) = MAX(c.ImpX)) "
                       "THEN ") +
        ImpuestoFacturas::deTasaEnSql(iva.arg(QLatin1Char('c')), motor) + QStringLiteral(" ELSE ") + porTasas +
        QStringLiteral(" END");
    return QStringLiteral("SELECT c.IdMesa AS mesa, ") +
           id.arg(soloDigitos(QStringLiteral("c.IdFactura")), QStringLiteral("c.IdFactura")) +
           QStringLiteral(", SUM(c.Valor) AS total, ") + impuesto +
           QStringLiteral(" AS impuesto, COALESCE((SELECT k.Hora FROM CONGEN AS k WHERE k.Concepto = 'Caja Recibido' "
                          "AND k.Fecha = c.Fecha AND k.IdFactura = c.IdFactura ORDER BY k.IDCOMANDA DESC LIMIT 1), "
                          "MAX(c.Hora)) AS hrs, c.Fecha AS fecha, c.Especie AS especie, c.Tercero AS "
                          "tercero, c.Usuario AS usuario, MIN(c.IDCOMANDA) AS primera FROM CONGEN AS c WHERE ") +
           lineasDeVenta(QStringLiteral("c")) +
           QStringLiteral(" AND c.Fecha %1 ? AND c.Fecha <= ? "
                          "GROUP BY c.Fecha, c.IdFactura, c.IdMesa, c.Especie, c.Tercero, c.Usuario");
}

// The values of consultaFacturas's markers for the part from `desde` to `hasta`: the server's statement
// bounds the settlement rows it joins as it bounds the lines.
QVariantList limitesFacturas(MotorBD motor, const QString& desde, const QString& hasta)
{
    if (motor == MotorBD::PostgreSQL)
        return {desde, hasta, desde, hasta};
    return {desde, hasta};
}

// The bounds of the parts a range of dates is read in: the first date, then the last day of each
// part, the range's last date ending the last one. Two months or more of days go in parts of at
// least a month each, two for each thread that reads them (a thread slower to start leaves its
// second to another); a shorter range, or one whose dates cannot be read, in one. On a server,
// whose processes all run at once, one part for each connection: every part more is a statement
// more for the server to plan and a wait more for its thread.
QStringList cortesPorDias(const QString& desde, const QString& hasta)
{
    constexpr qint64 kDiasPorParte = 31;
    const QDate primero = QDate::fromString(desde, Qt::ISODate), ultimo = QDate::fromString(hasta, Qt::ISODate);
    const qint64 dias = primero.isValid() && ultimo.isValid() ? primero.daysTo(ultimo) + 1 : 0;
    const int porHilo = ConexionBD->motor() == MotorBD::PostgreSQL ? 1 : 2;
    const qint64 n =
        std::clamp<qint64>(dias / kDiasPorParte, 1, porHilo * LecturaEnTramos::hilosPara(*ConexionBD));
    QStringList cortes{desde};
    for (qint64 i = 1; i < n; ++i)
        cortes << RangoHistoria::guardada(primero.addDays(dias * i / n - 1));
    cortes << hasta;
    return cortes;
}

// Discounts are few rows of a range, matched to their invoice by its number and day; each is looked
// for on given days, each day a look-up in the index of dates and concepts, not a walk through every
// line of the range. At most this many days to a statement.
constexpr qsizetype kDiasPorConsulta = 1000;

// The statements that sum the discounts of each invoice on `dias`.
QList<LecturaEnTramos::Parte> partesDeDescuentos(const QVariantList& dias)
{
    QList<LecturaEnTramos::Parte> partes;
    for (qsizetype desde = 0; desde < dias.size(); desde += kDiasPorConsulta) {
        const QVariantList tramo = dias.mid(desde, kDiasPorConsulta);
        const QStringList marcas(tramo.size(), QStringLiteral("?"));
        partes.append({QStringLiteral("SELECT IdFactura, Fecha, SUM(Valor) AS valor FROM CONGEN WHERE Concepto = "
                                      "'Descuentos en Ventas' AND NombreProducto = 'Descuentos en Ventas' AND Fecha "
                                      "IN (%1) GROUP BY IdFactura, Fecha")
                           .arg(marcas.join(QLatin1Char(','))),
                       tramo});
    }
    return partes;
}

// Adds the discounts read by a statement of partesDeDescuentos, by invoice number and day.
void sumarDescuentos(Recordset leidos, QHash<std::pair<qint64, QString>, double>& descuentos)
{
    for (; !leidos.Eof(); leidos.MoveNext())
        descuentos[{static_cast<qint64>(leidos.numero(QStringLiteral("IdFactura"))),
                    leidos.texto(QStringLiteral("Fecha"))}] += leidos.numero(QStringLiteral("valor"));
}

// Every day from `desde` to `hasta` in stored form; none when the range cannot be read or has more
// days than one statement of discounts takes (its list's days are then looked up after the list).
QVariantList diasDelRango(const QString& desde, const QString& hasta)
{
    const QDate primero = QDate::fromString(desde, Qt::ISODate), ultimo = QDate::fromString(hasta, Qt::ISODate);
    QVariantList dias;
    if (!primero.isValid() || !ultimo.isValid() || primero.daysTo(ultimo) >= kDiasPorConsulta)
        return dias;
    for (QDate d = primero; d <= ultimo; d = d.addDays(1))
        dias << RangoHistoria::guardada(d);
    return dias;
}

// Whether diasDelRango(desde, hasta) holds `dia`: a stored day between the two.
bool esDiaDelRango(const QString& dia, const QString& desde, const QString& hasta)
{
    return dia >= desde && dia <= hasta && RangoHistoria::guardada(QDate::fromString(dia, Qt::ISODate)) == dia;
}

} // namespace

Recordset Dao_ConGen::FacturasDia(QString& fechaInicial, QString& fechaFinal)
{
    RangoHistoria::normalizar(fechaInicial, fechaFinal);
    QStringList salida;
    for (const auto& [expresion, nombre] : kSalidaFacturas)
        salida << QStringLiteral("%1 AS \"%2\"").arg(expresion, nombre);
    // The sale lines are read from the index of sale lines in its order (date, invoice, table...,
    // rate), which is the grouping's: no sort of a year's lines. A plain run of digits, what the
    // close writes as base and invoice number, is told and converted by built-in functions; any
    // other text goes through the general number reading. The people and the order are put in
    // here: the parties named, looked up by their keys, and a sort of the invoices cost a year's
    // list less than the engine's join and sort of its wide rows.
    // Each row's tax is its invoice's as printed, in the same read (see consultaFacturas); the
    // subtotal is the rest of the row's total.
    // The grouping starts with the date, so the range is read in parts of whole days side by side:
    // the first from its first day on, each later one after the last day of the one before.
    const QString consulta = QStringLiteral("SELECT ") + salida.join(QStringLiteral(", ")) +
                             QStringLiteral(" FROM (") + consultaFacturas(ConexionBD->motor()) +
                             QStringLiteral(") AS f");
    QList<LecturaEnTramos::Parte> partes;
    const QStringList cortes = cortesPorDias(fechaInicial, fechaFinal);
    for (qsizetype i = 0; i + 1 < cortes.size(); ++i)
        partes.append({consulta.arg(i == 0 ? QStringLiteral(">=") : QStringLiteral(">")),
                       limitesFacturas(ConexionBD->motor(), cortes[i], cortes[i + 1])});
    // The discounts of the range's days do not wait for the list: they are read beside it, by the
    // first connection done with its part of the list.
    const qsizetype partesLista = partes.size();
    const QList<LecturaEnTramos::Parte> alLado = partesDeDescuentos(diasDelRango(fechaInicial, fechaFinal));
    const bool leidosAlLado = !alLado.isEmpty();
    partes += alLado;
    std::vector<Recordset> leidas = LecturaEnTramos::consultarCadaUna(*ConexionBD, partes, alLado.size());
    QHash<std::pair<qint64, QString>, double> descuentos;
    for (size_t k = static_cast<size_t>(partesLista); k < leidas.size(); ++k)
        sumarDescuentos(std::move(leidas[k]), descuentos);
    leidas.resize(static_cast<size_t>(partesLista));
    Recordset rs = Recordset::unir(std::move(leidas));
    QList<QVariantList>& filas = rs.filasEditables();
    const int mesa = rs.indiceCampo(QStringLiteral("Mesa")), primera = rs.indiceCampo(QStringLiteral("primera"));
    ordenar(filas, {rs.indiceCampo(QStringLiteral("id")), mesa, rs.indiceCampo(QStringLiteral("FECHA")), primera});
    // What the customer paid for the sale: a discount granted comes off the invoice's total, whose
    // stored base and tax are already the discounted ones (see partesDeDescuentos). The range's own days
    // were read beside the list; a day the list holds that is not one of them (a stored date with
    // more than the day, or a range too long to list its days) is looked up now.
    const int id = rs.indiceCampo(QStringLiteral("id")), fecha = rs.indiceCampo(QStringLiteral("FECHA"));
    {
        QVariantList otros;
        QSet<QString> vistos;
        QString anterior;
        for (const QVariantList& fila : std::as_const(filas)) {
            const QString dia = fila.at(fecha).toString();
            // A list comes in runs of one day: each run's text is the same shared string.
            if (dia.constData() == anterior.constData() && dia.size() == anterior.size())
                continue;
            anterior = dia;
            if (!vistos.contains(dia)) {
                vistos.insert(dia);
                if (!leidosAlLado || !esDiaDelRango(dia, fechaInicial, fechaFinal))
                    otros << dia;
            }
        }
        for (const LecturaEnTramos::Parte& parte : partesDeDescuentos(otros))
            sumarDescuentos(ConexionBD->Query(parte.sql, parte.valores), descuentos);
        if (!descuentos.isEmpty()) {
            const int total = rs.indiceCampo(QStringLiteral("Total")),
                      subtotal = rs.indiceCampo(QStringLiteral("SubTotal"));
            for (QVariantList& fila : filas) {
                const double descuento = descuentos.take({fila.at(id).toLongLong(), fila.at(fecha).toString()});
                if (descuento == 0.0)
                    continue;
                fila[total] = NumeroTexto::deColumna(fila.at(total)) - descuento;
                fila[subtotal] = NumeroTexto::deColumna(fila.at(subtotal)) - descuento;
            }
        }
    }
    // Each id is matched by its exact text ("0" + id or a spaced id names nobody); four columns
    // from the name's on are the person's.
    const int doctor = rs.indiceCampo(QStringLiteral("Nombre Doctor"));
    const int paciente = rs.indiceCampo(QStringLiteral("Nombre Paciente"));
    QSet<QString> claves;
    std::mutex cerrojo;
    EnParalelo::repartir(filas.size(), EnParalelo::kFilasPorHilo, [&](qsizetype inicio, qsizetype fin) {
        QSet<QString> halladas;
        for (qsizetype f = inicio; f < fin; ++f)
            for (int persona : {doctor, paciente})
                if (!filas.at(f).at(persona).isNull())
                    halladas.insert(filas.at(f).at(persona).toString());
        const std::lock_guard<std::mutex> guarda(cerrojo);
        claves.unite(halladas);
    });
    const QHash<QString, QVariantList> personas = personasDe(claves);
    const QVariant nulo(QMetaType::fromType<QString>());
    // The money columns as the cash desk writes amounts, written over the numbers in place. A year
    // of invoices repeats a few hundred amounts (the menu's prices): each is written once and its
    // text shared, instead of a text made for every cell. A long list is written in parts side by
    // side, each part writing its own amounts.
    const int columnas[] = {rs.indiceCampo(QStringLiteral("Total")), rs.indiceCampo(QStringLiteral("SubTotal")),
                            rs.indiceCampo(QStringLiteral("Impuesto"))};
    QVariantList* datos = filas.data();
    EnParalelo::repartir(filas.size(), EnParalelo::kFilasPorHilo, [&](qsizetype inicio, qsizetype fin) {
        QHash<quint64, QString> escritos;
        for (qsizetype f = inicio; f < fin; ++f) {
            QVariantList& fila = datos[f];
            for (int persona : {doctor, paciente}) {
                const QVariant& clave = fila.at(persona);
                if (clave.isNull())
                    continue;
                // The statement leaves the person's other three columns null: a key that names
                // nobody only clears the name's.
                const auto hallada = personas.constFind(clave.toString());
                if (hallada == personas.constEnd()) {
                    fila[persona] = nulo;
                    continue;
                }
                for (int k = 0; k < 4; ++k)
                    fila[persona + k] = hallada->at(k);
            }
            for (int i : columnas) {
                QVariant& celda = fila[i];
                if (celda.typeId() != QMetaType::Double) {
                    celda = Utilidades::FormatoMoneda(celda);
                    continue;
                }
                // By the number's exact bits: equal amounts only, and -0 apart from 0.
                const auto bits = std::bit_cast<quint64>(celda.toDouble());
                auto escrito = escritos.constFind(bits);
                if (escrito == escritos.constEnd())
                    escrito = escritos.insert(bits, Utilidades::FormatoMoneda(celda));
                celda = *escrito;
            }
        }
    });
    rs.quitarColumna(primera);
    return rs;
}

Recordset Dao_ConGen::ListaFacturasCredito(QString& fechaInicial, QString& fechaFinal)
{
    RangoHistoria::normalizar(fechaInicial, fechaFinal);
    return ConexionBD->Query(
        QStringLiteral("SELECT C.IdFactura AS IDFACTURA, P.nombre AS NOMBRE, P.acceso AS ACCESO "
                       "FROM CXPG AS C INNER JOIN PW AS P ON P.nombre = C.Nombre "
                       "WHERE LEN(C.IdFactura) > 0 AND C.Fecha >= ? AND C.Fecha <= ?"),
        {fechaInicial, fechaFinal});
}

QDate Dao_ConGen::getFechaCuenta(qint64 idFactura)
{
    const QDate ninguna(2000, 1, 1);
    if (idFactura == 0)
        return ninguna;
    Recordset rs = ConexionBD->Query(QStringLiteral("SELECT Fecha FROM CONGEN WHERE IdFactura = ? "
                                                    "ORDER BY Fecha DESC, IDCOMANDA DESC LIMIT 1"),
                                     {QString::number(idFactura)});
    const QDate fecha = rs.Eof() ? QDate() : Utilidades::LeerFecha(rs.Fields(QStringLiteral("Fecha")));
    return fecha.isValid() ? fecha : ninguna;
}

qint64 Dao_ConGen::IdCLienteFactura(qint64 idFactura)
{
    Recordset rs = ConexionBD->Query(QStringLiteral("SELECT Tercero FROM CONGEN WHERE IdFactura = ? "
                                                    "AND Concepto = 'Ventas' ORDER BY IDCOMANDA LIMIT 1"),
                                     {QString::number(idFactura)});
    if (rs.Eof())
        return 0;
    bool ok = false;
    const qint64 id = rs.texto(QStringLiteral("Tercero")).trimmed().toLongLong(&ok);
    return ok ? id : 0;
}

void Dao_ConGen::MarcarFactura(const QString& idFactura)
{
    ConexionBD->comando(QStringLiteral("UPDATE CONGEN SET Detalle = 'Imprimir' WHERE IdFactura = ? "
                                       "AND Concepto = 'Ventas'"),
                        {idFactura.trimmed()});
}

int Dao_ConGen::setClienteFactura(qint64 idTercero, qint64 idFactura, const QString& fecha)
{
    const QString dia = Utilidades::FechaSql(fecha);
    if (dia.isEmpty())
        return 0;
    return ConexionBD->comando(
        QStringLiteral("UPDATE CONGEN SET Tercero = ? WHERE IdFactura = ? AND Fecha = ?"),
        {QString::number(idTercero), QString::number(idFactura), dia});
}

Recordset Dao_ConGen::ConsultarFactura(qint64 idFactura)
{
    try {
        return ConexionBD->Query(
            QStringLiteral("SELECT * FROM CONGEN WHERE (Concepto = 'Ventas' OR "
                           "Concepto = 'Caja Recibido') AND IdFactura = ? ORDER BY IDCOMANDA"),
            {QString::number(idFactura)});
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeSimple(e.text(), QStringLiteral("Error ConGen cuenta proveedor"),
                                 IconoMensaje::Exclamacion, BotonesMensaje::Aceptar);
        return Recordset();
    }
}

QString Dao_ConGen::MeseroFactura(qint64 idFactura)
{
    Recordset rs = ConexionBD->Query(QStringLiteral("SELECT Mesero FROM CONGEN WHERE IdFactura = ? "
                                                    "ORDER BY IDCOMANDA LIMIT 1"),
                                     {QString::number(idFactura)});
    return rs.Eof() ? QStringLiteral("NN") : rs.texto(QStringLiteral("Mesero"));
}

DatosFacturaCompra Dao_ConGen::getFacturaCompra(const QString& idFactura, qint64 idTercero)
{
    const QString condicion =
        QStringLiteral(" WHERE C.IdFactura = ? AND C.Tercero = ? AND C.Concepto = 'Compras y Gastos'");
    const QVariantList valores{idFactura, QString::number(idTercero)};
    DatosFacturaCompra r;

    Recordset lineas = ConexionBD->Query(
        QStringLiteral(
            "SELECT C.NombreProducto, C.Cantidad, C.Valor, C.Valor - COALESCE(C.ImpVr, 0) AS BIMP, "
            "C.ImpVr FROM CONGEN AS C") +
            condicion + QStringLiteral(" ORDER BY C.IDCOMANDA"),
        valores);
    if (!lineas.Eof())
        r.Lineas.clear();
    for (; !lineas.Eof(); lineas.MoveNext()) {
        LineaCyG l;
        l.NombreProducto = lineas.texto(QStringLiteral("NombreProducto"));
        l.Cantidad = lineas.numero(QStringLiteral("Cantidad"));
        l.Valor = lineas.numero(QStringLiteral("Valor"));
        l.Base = lineas.numero(QStringLiteral("BIMP"));
        l.ImpVr = lineas.numero(QStringLiteral("ImpVr"));
        r.Lineas << l;
    }

    // Only the first payment kind's total is kept.
    Recordset especies =
        ConexionBD->Query(QStringLiteral("SELECT C.Especie, SUM(C.Valor) AS TOTAL FROM CONGEN AS C") +
                              condicion + QStringLiteral(" GROUP BY C.Especie ORDER BY C.Especie"),
                          valores);
    if (!especies.Eof()) {
        r.Pagos[0].Etiqueta = especies.texto(QStringLiteral("Especie"));
        r.Pagos[0].Valor = especies.numero(QStringLiteral("TOTAL"));
    }

    Recordset impuestos = ConexionBD->Query(
        QStringLiteral(
            "SELECT X.DESCRIPCION, SUM(C.ImpVr) AS VALORIMPUESTO, SUM(C.Valor - COALESCE(C.ImpVr, 0)) AS "
            "BIMP, "
            "RIGHT(X.NOMBRE, 1) AS VR FROM CONGEN AS C INNER JOIN XX0100 AS X ON X.DESCRIPCION = C.ImpX") +
            condicion + QStringLiteral(" GROUP BY X.DESCRIPCION, RIGHT(X.NOMBRE, 1) ORDER BY X.DESCRIPCION"),
        valores);
    if (!impuestos.Eof())
        r.Impuestos.clear();
    for (; !impuestos.Eof(); impuestos.MoveNext()) {
        ImpuestoCuenta i;
        i.Impuesto = impuestos.texto(QStringLiteral("DESCRIPCION"));
        i.Valor = impuestos.numero(QStringLiteral("VALORIMPUESTO"));
        i.Base = impuestos.numero(QStringLiteral("BIMP"));
        i.Tarifa = impuestos.texto(QStringLiteral("VR")).toDouble();
        r.Impuestos << i;
    }
    return r;
}
