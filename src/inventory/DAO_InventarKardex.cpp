// The kardex of an ingredient and the daily consumption of a legacy item, members of DAO_Inventar.
// Both are computed here as texts and colours; the grids are filled by KardexRejilla.

#include "inventory/DAO_Inventar.h"

#include "foundation/db/FuncionesAccess.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/clsConnAdmin.h"
#include "inventory/BaseInventario.h"
#include "inventory/DAO_MovInv.h"

#include <cmath>
#include <variant>

using namespace BaseInventario;

namespace
{

// Column numbers of the kardex grid.
enum Columna {
    // These numbers serve three things at once: the column positions of the SELECT in getKardex,
    // the cells of a row, and the entries of the title and width lists. Moving or adding a column
    // means changing all of them together.
    kTipo = 0,
    kFecha = 1,
    kConcepto = 2,
    kIngreso = 3,
    kValorIngreso = 4,
    kEgreso = 5,
    kValorEgreso = 6,
    kSaldo = 7,
    kValorSaldo = 8,
    kCosto = 9,
    kContado = 10,
    kDetalle = 11,
    kId = 12,
    kCantidad = 13,
};

// These must be spelled exactly as the concepts stored in MOVINV, which getKardex compares with
// them. Its SQL repeats the same words as literals.
const QString kRegistro = QStringLiteral("Registro Inventario");
const QString kSobrante = QStringLiteral("Sobrante");
const QString kFaltante = QStringLiteral("Faltante");
const QString kGuion = QStringLiteral("-");

// A cell while the card is worked out: a number or a text.
using Celda = std::variant<double, QString>;

bool esNumeroCelda(const Celda& c)
{
    return std::holds_alternative<double>(c);
}

// A text cell, such as the dash of a difference row, counts as 0, so callers can do sums without
// checking the kind first.
double valorCelda(const Celda& c)
{
    return esNumeroCelda(c) ? std::get<double>(c) : 0.0;
}

QString moneda(double valor)
{
    return FuncionesAccess::format(valor, QStringLiteral("Currency")).toString();
}

QString textoCelda(const Celda& c)
{
    return esNumeroCelda(c) ? NumeroTexto::escribirSimple(std::get<double>(c)) : std::get<QString>(c);
}

QStringList titulosKardex()
{
    const QString salto = QStringLiteral("\r\n");
    return {QStringLiteral("10000"),
            QStringLiteral(" Fecha"),
            QStringLiteral("Concepto"),
            QStringLiteral("Ingresos") + salto + QStringLiteral("Cantidad"),
            QStringLiteral("Ingresos") + salto + QStringLiteral("Valor"),
            QStringLiteral("Egresos") + salto + QStringLiteral("Cantidad"),
            QStringLiteral("Egresos") + salto + QStringLiteral("Valor"),
            QStringLiteral("Saldo") + salto + QStringLiteral("Cantidad"),
            QStringLiteral("Saldo") + salto + QStringLiteral("Valor"),
            QStringLiteral("Costo"),
            QStringLiteral("O") + salto + QStringLiteral("R") + salto + QStringLiteral("G"),
            QStringLiteral("detalle"),
            QStringLiteral("id"),
            QStringLiteral("Cantidad")};
}

} // namespace

// Starts at the reference count and walks the journal in date order, carrying a running balance
// and a cost from row to row. Each row is worked out as numbers and texts, then written as display
// text.
KardexInsumo DAO_Inventar::getKardex(const RegistroInsumo& insumo, const QString& fecha, bool compacto)
{
    const QString codigo = codigoNumerico(insumo.codigo);
    QString inicio = fecha;
    // `fecha` only chooses the reference count. The query below has no upper date limit, so the
    // card also shows what was journalled after `fecha`.
    const RegistroInsumo referencia = DAO_MovInv().getRegistroInventarioAnterior(codigo.toLongLong(), inicio);

    KardexInsumo k;
    k.fechaReferencia = fechaIso(referencia.UInvF);
    k.titulos = titulosKardex();
    k.anchos = compacto ? QList<int>{2, 900, 3000, 0, 0, 0, 0, 1000, 0, 0, 0, 0, 0, 1000}
                        : QList<int>{2, 1000, 3000, 1100, 0, 1000, 0, 1000, 0, 1500, 1000, -1, 0, 0};

    // Counts and differences after the reference date, movements after it, and the reference
    // count itself; within a day, movements come before counts and differences. Movements are
    // split into entries and exits by their direction, so a remission sent is an exit.
    const QString conteos = QStringLiteral("('Registro Inventario', 'Sobrante', 'Faltante')");
    // Exits keep their negative sign: a signed quantity of -4 gives an entry of 0 and an exit of
    // -4. Movements on the reference date itself are not read, because the count of that day is
    // the starting point. The code and date pair is bound once for each part of the union.
    Recordset rs = bd().Query(
        QStringLiteral(
            "SELECT 3 AS identificador, Fecha, Concepto, 0 AS ingreso, 0 AS vingreso, 0 AS egreso, 0 AS "
            "vegreso, "
            "0 AS saldo, COSTO AS vsaldo, 0 AS costo, Cantidad AS org, Detalle, ID, Cantidad AS PI FROM "
            "MOVINV "
            "WHERE Fecha > ? AND Codigo = ? AND Concepto IN %1 "
            "UNION ALL SELECT 2, Fecha, Concepto, CASE WHEN %2 > 0 THEN %2 ELSE 0 END, 0, "
            "CASE WHEN %2 < 0 THEN %2 ELSE 0 END, 0, 0, 0, COSTO, 0, Detalle, ID, %2 FROM "
            "MOVINV "
            "WHERE Fecha > ? AND Codigo = ? AND Concepto NOT IN %1 "
            "UNION ALL SELECT 1, Fecha, Concepto, 0, 0, 0, 0, 0, COSTO, 0, Cantidad, Detalle, ID, Cantidad "
            "FROM MOVINV "
            "WHERE Fecha = ? AND Codigo = ? AND Concepto = 'Registro Inventario' "
            "ORDER BY Fecha, identificador, ID")
            .arg(conteos, sqlCantidadConSigno()),
        {k.fechaReferencia, codigo, k.fechaReferencia, codigo, k.fechaReferencia, codigo});

    double saldo = 0.0;
    double costo = 0.0;
    for (; !rs.Eof(); rs.MoveNext()) {
        QList<Celda> c;
        // Every cell is first loaded as a number and the text columns are replaced just after. The
        // count branch takes kDetalle as a QString, which would throw if that cell still held a
        // number.
        for (int i = 0; i < KardexInsumo::kColumnas; ++i)
            c << Celda(numeroO(rs.Fields(i)));
        const QString concepto = rs.texto(QStringLiteral("Concepto"));
        c[kTipo] = QString::number(rs.Fields(0).toInt());
        c[kFecha] = fechaCorta(Utilidades::LeerFecha(rs.Fields(QStringLiteral("Fecha"))));
        c[kConcepto] = concepto;
        c[kDetalle] = rs.texto(QStringLiteral("Detalle"));
        c[kId] = rs.texto(QStringLiteral("ID"));

        // A count sets the balance instead of adding to it, so whatever ran up before it no longer
        // matters.
        if (concepto == kRegistro) {
            // The balance runs on from the figure booked; the row shows the figure counted.
            saldo = valorCelda(c[kContado]);
            c[kContado] = c[kCantidad] = DAO_MovInv::CantidadContada(saldo, std::get<QString>(c[kDetalle]));
        } else if (concepto == QLatin1String("Compras y Gastos")) {
            saldo += valorCelda(c[kIngreso]) + valorCelda(c[kEgreso]);
            c[kSaldo] = saldo;
            const double entra = valorCelda(c[kIngreso]);
            costo = valorCelda(c[kValorIngreso]) / (entra != 0.0 ? entra : 1.0);
        } else if (concepto == kSobrante || concepto == kFaltante) {
            // A difference leaves the balance alone: the next count sets it.
            c[kIngreso] = c[kEgreso] = c[kSaldo] = kGuion;
            c[kValorSaldo] = valorCelda(c[kContado]) * costo;
            costo = valorCelda(c[kCosto]);
        } else {
            // The exit is zero or negative, so adding both columns gives the net change: a balance
            // of 10 with an exit of -4 leaves 6.
            saldo += valorCelda(c[kIngreso]) + valorCelda(c[kEgreso]);
            c[kSaldo] = saldo;
            // Valued at the cost carried from earlier rows; this row's own cost takes over only
            // afterwards. A balance of 6 with 200 carried and 250 on the row shows 1200, and the
            // next row starts from 250.
            c[kValorSaldo] = saldo * costo;
            costo = valorCelda(c[kCosto]);
        }

        FilaKardex fila;
        // Entry and exit values lose their sign here, since their column already tells the
        // direction. A balance smaller than 1 either way is written with five decimals, because
        // 0.00125 would look like nothing with two.
        for (int i = 0; i < KardexInsumo::kColumnas; ++i) {
            const Celda& celda = c[i];
            if (esNumeroCelda(celda) && (i == kValorEgreso || i == kValorIngreso))
                fila.celdas << moneda(std::fabs(std::get<double>(celda)));
            else if (esNumeroCelda(celda) && i == kSaldo)
                fila.celdas << NumeroTexto::escribir(std::get<double>(celda),
                                                     std::fabs(std::get<double>(celda)) < 1.0 ? 5 : 2);
            else if (esNumeroCelda(celda) && (i == kValorSaldo || i == kCosto))
                fila.celdas << moneda(std::get<double>(celda));
            else
                fila.celdas << textoCelda(celda);
        }
        if (concepto == kRegistro)
            fila.color = QColor(255, 255, 255);
        else if (concepto == kSobrante || concepto == kFaltante)
            fila.color = QColor(255, 128, 128);
        k.filas << fila;
    }
    return k;
}

// Goes back from the last day to the first, so the newest day comes first. Each day with
// consumption gives one row per product and a closing total; a date that cannot be read gives an
// empty list.
QList<QStringList> DAO_Inventar::getConsumoDiario(const RegistroInventar& item, const QString& desde,
                                                  const QString& hasta)
{
    QDate primero = Utilidades::LeerFecha(desde);
    QDate ultimo = Utilidades::LeerFecha(hasta);
    if (!primero.isValid() || !ultimo.isValid())
        return {};
    // From the day after the count before the first date; from the first date itself when there is
    // no such count or it would start after the business date.
    const QDate anterior = Utilidades::LeerFecha(getRegistroAnterior(item, desde).fechaConteo);
    QDate inicio = anterior.isValid() ? anterior.addDays(1) : primero;
    if (inicio > diaNegocio())
        inicio = primero;
    // Handles dates given in reverse. With `desde` on the 20th, `hasta` on the 12th and an earlier
    // count on the 17th, the start is the 18th; the range becomes the 12th to the 20th.
    if (inicio > ultimo) {
        std::swap(inicio, ultimo);
        ultimo = primero;
    }

    QList<QStringList> filas;
    auto agregar = [&](const QDate& dia, QList<LineaConsumo> lineas) {
        // A day with fewer than two lines adds nothing, not even a total.
        if (lineas.size() < 2)
            return;
        const QString textoDia = fechaCorta(dia);
        double total = 0.0;
        for (const LineaConsumo& l : lineas) {
            if (l.cantidad == 0.0)
                continue;
            filas << QStringList{textoDia, l.nombre, NumeroTexto::escribir(std::fabs(l.cantidad), 2, false)};
            // Sums sizes without sign, as the rows show them: lines of -3 and 2 give a total of 5.
            total += std::fabs(l.cantidad);
        }
        filas << QStringList{textoDia, QStringLiteral("Total Venta"), NumeroTexto::escribir(total, 2, false)};
    };

    // getConsumoRecetas takes its dates by non-const reference, so they need named variables. The
    // last day is asked with an empty second date, the earlier ones with a pair.
    QString a = fechaIso(ultimo);
    QString b;
    agregar(ultimo, getConsumoRecetas(item, a, b));
    for (QDate dia = ultimo.addDays(-1); dia >= inicio; dia = dia.addDays(-1)) {
        // Each day is asked as the day before and the day itself: 14 March goes as "2024-03-13"
        // and "2024-03-14". Both texts are built anew in each pass, so a change the call makes to
        // them cannot reach the next day.
        QString previo = fechaIso(dia.addDays(-1));
        QString actual = fechaIso(dia);
        agregar(dia, getConsumoRecetas(item, previo, actual));
    }
    return filas;
}
