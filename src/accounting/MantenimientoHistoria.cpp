/*
 * Merges running-account rows that belong together, rebuilds monthly summaries from the history
 * and writes a totals text on the purchase summaries. The merge first reads all its rows into
 * groups and then changes one group per transaction. The rebuild takes its groups from one query
 * and, for each, marks the history rows and inserts their summary together; marked rows are not
 * selected again, so it can be repeated. The purchase text is computed from RVMes, so it includes
 * rebuilt rows only when it runs after the rebuild.
 */
#include "accounting/MantenimientoHistoria.h"

#include "foundation/base/Reparto.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/Recordset.h"
#include "foundation/db/clsConnAdmin.h"
#include "reports/FormatosReporte.h"

#include <QDate>
#include <QHash>
#include <QMap>
#include <QList>
#include <QStringList>
#include <QVariantList>
#include <cmath>
#include <utility>

namespace
{

// The selection of groups and the marking both use this value; if they differed, rows already
// summed would be counted again.
const QString kSumado = QStringLiteral("X/X");

// "?, ?, ?" for n values.
QString marcas(qsizetype n)
{
    QStringList m;
    for (qsizetype i = 0; i < n; ++i)
        m << QStringLiteral("?");
    return m.join(QStringLiteral(", "));
}

} // namespace

MantenimientoHistoria::MantenimientoHistoria(clsConnAdmin& conexion, Aviso avisar)
    : m_conexion(conexion), m_avisar(std::move(avisar))
{
}

int MantenimientoHistoria::UnificarCxPg(bool aplicar)
{
    struct Grupo {
        QVariantList ids; // in IdComanda order: the first survives
        QString descripcion;
        double valor = 0;
    };
    QList<Grupo> grupos;
    // Gives a group's position in the list by its key, so groups stay in the order in which their
    // first row was read.
    QHash<QString, qsizetype> indice;
    // A row without a party or a kind belongs to no group and is never touched.
    Recordset rs = m_conexion.Query(
        QStringLiteral("SELECT IdComanda, IdEmpleado, Nombre, IdProducto, Fecha, Estado, Valor FROM CXPG "
                       "WHERE IdEmpleado IS NOT NULL AND IdProducto IS NOT NULL AND TRIM(IdProducto) <> '' "
                       "ORDER BY IdComanda"));
    for (; !rs.Eof(); rs.MoveNext()) {
        const QDate fecha = Utilidades::LeerFecha(rs.Fields(QStringLiteral("Fecha")));
        // A row whose date cannot be read joins no group and stays as it is.
        if (!fecha.isValid())
            continue;
        const QVariant estado = rs.Fields(QStringLiteral("Estado"));
        // The separator keeps neighbouring fields apart, so party 1 with kind 23 does not meet
        // party 12 with kind 3. A null Estado gets a text of its own and does not fall together
        // with an empty one.
        const QString clave = QStringList{rs.texto(QStringLiteral("IdEmpleado")),
                                          rs.texto(QStringLiteral("IdProducto")), fecha.toString(Qt::ISODate),
                                          estado.isNull() ? QStringLiteral("\x01") : estado.toString()}
                                  .join(QChar(0x1f));
        qsizetype i = indice.value(clave, -1);
        if (i < 0) {
            i = grupos.size();
            indice.insert(clave, i);
            Grupo g;
            g.descripcion =
                QStringLiteral("%1 (tercero %2), %3, %4, %5")
                    .arg(rs.texto(QStringLiteral("Nombre")), rs.texto(QStringLiteral("IdEmpleado")),
                         rs.texto(QStringLiteral("IdProducto")), fecha.toString(QStringLiteral("dd/MM/yyyy")),
                         estado.toString());
            grupos.append(g);
        }
        grupos[i].ids.append(rs.Fields(QStringLiteral("IdComanda")));
        grupos[i].valor += rs.numero(QStringLiteral("Valor"));
    }

    int unidos = 0;
    int eliminadas = 0;
    for (const Grupo& g : std::as_const(grupos)) {
        if (g.ids.size() < 2)
            continue;
        ++unidos;
        m_avisar(QStringLiteral("%1: %2 filas, valor %3")
                     .arg(g.descripcion)
                     .arg(g.ids.size())
                     .arg(FormatoReporte::M3(g.valor)));
        // The listing stops here, after the group was counted and announced, so both modes return
        // the same number for the same rows.
        if (!aplicar)
            continue;
        int borradas = 0;
        m_conexion.enTransaccion([&] {
            const QString en = QStringLiteral(" WHERE IdComanda IN (%1)").arg(marcas(g.ids.size()));
            // Summed again inside the transaction instead of taking the total of the listing, so a
            // Valor changed since then is not lost.
            Recordset suma = m_conexion.Query(
                QStringLiteral("SELECT SUM(Valor) AS V, SUM(Cantidad) AS C FROM CXPG") + en, g.ids);
            // nearbyint follows the current rounding mode, by default halves to even: a summed
            // quantity of 2.5 is stored as 2.
            m_conexion.comando(QStringLiteral("UPDATE CXPG SET Valor = ?, Cantidad = ? WHERE IdComanda = ?"),
                               {suma.numero(QStringLiteral("V")),
                                static_cast<qint64>(std::nearbyint(suma.numero(QStringLiteral("C")))),
                                g.ids.first()});
            // Of the ids 7, 9 and 12, row 7 now holds the totals and 9 and 12 are deleted through
            // two placeholders. The sum has to be read before this, while all the rows still
            // exist.
            borradas = m_conexion.comando(
                QStringLiteral("DELETE FROM CXPG WHERE IdComanda IN (%1)").arg(marcas(g.ids.size() - 1)),
                g.ids.mid(1));
        });
        eliminadas += borradas;
    }
    if (unidos == 0)
        m_avisar(QStringLiteral("No hay filas de CXPG por unir."));
    else if (aplicar)
        m_avisar(QStringLiteral("Grupos unidos: %1; filas eliminadas: %2").arg(unidos).arg(eliminadas));
    else
        m_avisar(
            QStringLiteral("Grupos por unir: %1. Nada se cambió; use --aplicar para unirlos.").arg(unidos));
    return unidos;
}

int MantenimientoHistoria::ReconstruirRVMes()
{
    // Sales keep their concept in the summary; purchases are read under one text and written under
    // another, the one ResumenComprasMes selects by.
    const int filas = reconstruir(QStringLiteral("Ventas"), QStringLiteral("Ventas")) +
                      reconstruir(QStringLiteral("Compras y Gastos"), kConceptoComprasRVMes);
    m_avisar(QStringLiteral("Reconstrucción de RVMes terminada: %1 filas agregadas.").arg(filas));
    return filas;
}

bool MantenimientoHistoria::mesDelCierre(const QDate& inicio)
{
    // Both ends count: for 2016-02-01 the range closes on 2016-02-29, one month ahead less one
    // day.
    return !m_conexion
                .Query(QStringLiteral("SELECT 1 FROM Rvent WHERE Fecha >= ? AND Fecha <= ? LIMIT 1"),
                       {inicio.toString(Qt::ISODate), inicio.addMonths(1).addDays(-1).toString(Qt::ISODate)})
                .Eof();
}

int MantenimientoHistoria::reconstruir(const QString& conceptoHistoria, const QString& conceptoResumen)
{
    // Months in order; within one, products in the order of their earliest row. Rows without a
    // product name make a group of their own.
    Recordset grupos = m_conexion.Query(
        QStringLiteral(
            "SELECT SUBSTR(Fecha, 1, 7) AS Mes, COALESCE(NombreProducto, '') AS Producto, "
            "MIN(Fecha) AS Primera FROM CONGEN WHERE Concepto = ? AND ok <> ? "
            "GROUP BY SUBSTR(Fecha, 1, 7), COALESCE(NombreProducto, '') ORDER BY Mes, Primera, Producto"),
        {conceptoHistoria, kSumado});
    int agregadas = 0;
    // Remembers the answer per month, so the register is asked once for a month however many
    // products it has.
    QMap<QString, bool> delCierre;
    for (; !grupos.Eof(); grupos.MoveNext()) {
        const QString mes = grupos.texto(QStringLiteral("Mes"));
        const QString producto = grupos.texto(QStringLiteral("Producto"));
        // A blank or malformed Fecha yields no valid first day; such a group is announced and its
        // rows stay unmarked.
        const QDate inicio = QDate::fromString(mes + QStringLiteral("-01"), Qt::ISODate);
        if (!inicio.isValid()) {
            m_avisar(QStringLiteral("Filas de %1 sin fecha válida (%2): no se resumen.")
                         .arg(conceptoHistoria, producto));
            continue;
        }
        // A month whose days the day close closed has its summary from the month's close, written
        // or still to come (the first final close of the next month writes it): summed here as well,
        // it would count twice. Only history that never went through a close is rebuilt.
        auto cerrado = delCierre.constFind(mes);
        if (cerrado == delCierre.cend())
            cerrado = delCierre.insert(mes, mesDelCierre(inicio));
        if (cerrado.value())
            continue;
        bool escrita = false;
        m_conexion.enTransaccion([&] {
            escrita = false;
            // Marking and reading in one statement: a row another station summed meanwhile is not taken.
            Recordset sumadas = m_conexion.Query(
                QStringLiteral(
                    "UPDATE CONGEN SET ok = ? WHERE Concepto = ? AND ok <> ? AND SUBSTR(Fecha, 1, 7) = ? "
                    "AND COALESCE(NombreProducto, '') = ? RETURNING Cantidad, Valor"),
                {kSumado, conceptoHistoria, kSumado, mes, producto});
            // Nothing comes back when the group's rows were all marked after the grouping query
            // ran; going on would insert a summary of zeros.
            if (sumadas.Eof())
                return;
            double cantidad = 0;
            double valor = 0;
            for (; !sumadas.Eof(); sumadas.MoveNext()) {
                cantidad += sumadas.numero(QStringLiteral("Cantidad"));
                valor += sumadas.numero(QStringLiteral("Valor"));
            }
            // Shares the transaction with the marks, so neither is kept without the other. For
            // March 2016 the row is dated 2016-03-31 and its Codigo is "03".
            m_conexion.comando(
                QStringLiteral("INSERT INTO RVMes (Concepto, NombreProducto, Cantidad, Valor, Fecha, "
                               "Codigo) VALUES (?, ?, ?, ?, ?, ?)"),
                {conceptoResumen, producto, Reparto::redondear(cantidad), Reparto::redondear(valor),
                 inicio.addMonths(1).addDays(-1).toString(Qt::ISODate),
                 inicio.toString(QStringLiteral("MM"))});
            escrita = true;
        });
        if (!escrita)
            continue;
        ++agregadas;
        m_avisar(QStringLiteral("%1 %2: %3")
                     .arg(conceptoResumen, inicio.toString(QStringLiteral("MM/yyyy")),
                          producto.isEmpty() ? QStringLiteral("(sin nombre)") : producto));
    }
    return agregadas;
}

int MantenimientoHistoria::ResumenComprasMes()
{
    Recordset rs = m_conexion.Query(QStringLiteral("SELECT id, NombreProducto, Cantidad, Valor FROM RVMes "
                                                   "WHERE Concepto = ? ORDER BY NombreProducto, id"),
                                    {kConceptoComprasRVMes});
    // The product's totals go on the last row of its run.
    QList<std::pair<QVariant, QString>> textos;
    // The inner loop moves the cursor, so this one does not; it relies on the order by name and
    // id. Rows 4 (2 units, 1000) and 9 (3 units, 3000) of one product leave "5 X 4.000" on row 9.
    while (!rs.Eof()) {
        const QString producto = rs.texto(QStringLiteral("NombreProducto"));
        double cantidad = 0;
        double valor = 0;
        QVariant ultima;
        for (; !rs.Eof() && rs.texto(QStringLiteral("NombreProducto")) == producto; rs.MoveNext()) {
            cantidad += rs.numero(QStringLiteral("Cantidad"));
            valor += rs.numero(QStringLiteral("Valor"));
            ultima = rs.Fields(QStringLiteral("id"));
        }
        textos.append(
            {ultima, FormatoReporte::Miles(cantidad) + QStringLiteral(" X ") + FormatoReporte::Miles(valor)});
    }
    // The texts are stored all together or not at all, and a later run replaces them with the
    // totals of that moment.
    m_conexion.enTransaccion([&] {
        for (const auto& [id, texto] : textos)
            m_conexion.comando(QStringLiteral("UPDATE RVMes SET TNpMes = ? WHERE id = ?"), {texto, id});
    });
    m_avisar(QStringLiteral("Resumen de compras del mes terminado: %1 productos.").arg(textos.size()));
    return static_cast<int>(textos.size());
}

void MantenimientoHistoria::EjecutarResumenComprasMes()
{
    ResumenComprasMes();
}
