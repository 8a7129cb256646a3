/*
 * Checks stylists' commissions at three stages: computed live by the RendimientoEmpleado view,
 * stored by setComisionesDia in the Comisiones table, and reported over a period together with
 * CXPG movements. Settled sale lines go into Comandas and the percentage sits in an XX0100
 * setting, so changing either changes what the view returns at the next query. A snapshot keeps
 * the rate and the business date in force when it was taken, so a test sets the date, the rate and
 * the lines first and calls setComisionesDia afterwards. Recordsets are flattened to text rows, so
 * one comparison covers values, row count and order.
 */
#include "PruebaUsuarios.h"

#include "foundation/db/DatabaseError.h"
#include "settings/VariablesGlobales.h"
#include "users/DAO_Comisiones.h"
#include "users/Dao_Pw.h"

#include <QMap>

namespace
{

// Two stylists, ANA PEREZ (501) and LUIS GOMEZ (502), on business date 14 March 2026.
class Comisiones : public PruebaUsuarios
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because the users and the rate below are written through its
        // connection.
        PruebaUsuarios::SetUp();
        usuario(501, 101, "ANA PEREZ", "1111", "ESTILISTA", "ESTILISTA");
        usuario(502, 102, "LUIS GOMEZ", "2222", "ESTILISTA", "ESTILISTA");
        tasa("10");
    }
    // Takes the percentage as raw text, since the view has to parse it. Being an UPDATE, it
    // changes nothing once the setting's row has been deleted.
    void tasa(const QString& porcentaje)
    {
        conn().comando("UPDATE XX0100 SET DESCRIPCION = ? WHERE NOMBRE = 'Comision Empleados'", {porcentaje});
    }
    // The defaults describe a settled cash sale without discount. The discount is stored as text
    // in Detalle1, and Fecha stays at 14 March whatever the business date is.
    void linea(const QString& mesero, const QString& producto, double valor,
               const QString& especie = "Efectivo", const QString& descuento = "",
               const QString& estado = "Cancelado", const QString& concepto = "Ventas")
    {
        conn().comando(
            "INSERT INTO Comandas (idMesa, NombreProducto, Cantidad, Valor, Fecha, Mesero, Estado, "
            "Concepto, Especie, Detalle1) VALUES ('5', ?, -1, ?, '2026-03-14', ?, ?, ?, ?, ?)",
            {producto, valor, mesero, estado, concepto, especie, descuento});
    }
    // The sign is the account's, opposite to the report's: 30000 here lowers the employee's fees
    // by 30000, and -20000 raises them by 20000.
    void movimiento(int idEmpleado, const QString& nombre, const QString& concepto, const QString& fecha,
                    double valor)
    {
        conn().comando("INSERT INTO CXPG (IdEmpleado, Nombre, Concepto, Fecha, Valor, Estado) "
                       "VALUES (?, ?, ?, ?, ?, 'Pendiente')",
                       {idEmpleado, nombre, concepto, fecha, valor});
    }
    // Sets the text and the QDate form of the business date together so they cannot disagree.
    void diaDeNegocio(const QString& fecha)
    {
        FechaSistema = fecha;
        FechaSistemaDia = QDate::fromString(fecha, Qt::ISODate);
    }
    // One text per row of a recordset, the named columns joined by "|", numbers rounded to pesos.
    static QStringList filasDe(Recordset rs, const QStringList& columnas)
    {
        QStringList filas;
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList valores;
            for (const QString& c : columnas) {
                const QVariant v = rs.Fields(c);
                const bool numero = v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Int ||
                                    v.typeId() == QMetaType::LongLong;
                // The rate keeps three decimals because 0.1 rounded to pesos would read 0. The
                // column name must be written exactly "COMISION" for that.
                valores << (numero ? QString::number(v.toDouble(), 'f', c == "COMISION" ? 3 : 0)
                                   : v.toString());
            }
            filas << valores.join('|');
        }
        return filas;
    }
};

TEST_P(Comisiones, TheViewComputesEachSettledLine)
{
    // The discount is taken off before the rate: (20000 - 2000) x 10 % = 1800.
    linea("ANA PEREZ", "Corte", 20000, "Efectivo", "2000");
    linea("ANA PEREZ", "Tinte", 50000, "Tarjeta");
    linea("LUIS GOMEZ", "Corte", 20000, "Mixto", "abc");
    // Neither this unpaid line nor the cash receipt below may reach the view, so three rows are
    // expected from five lines.
    linea("LUIS GOMEZ", "Barba", 9000, "Efectivo", "", "Pendiente");
    linea("LUIS GOMEZ", "Valor recibido ventas", -20000, "Efectivo", "", "Cancelado", "Caja Recibido");
    EXPECT_EQ(
        filasDe(
            conn().Query("SELECT * FROM RendimientoEmpleado ORDER BY IDCOMANDA"),
            {"MESERO", "NOMBREPRODUCTO", "CNT", "VALOR", "ESPECIE", "DESCUENTOS", "COMISION", "TURNO"}),
        QStringList({"ANA PEREZ|Corte|-1|20000|Efectivo|2000|0.100|1800",
                     "ANA PEREZ|Tinte|-1|50000|Tarjeta|0|0.100|5000",
                     "LUIS GOMEZ|Corte|-1|20000|Mixto|0|0.100|2000"}));
}

TEST_P(Comisiones, DiscountAndRateTextsThatAreNoNumberCountAsZero)
{
    // Surrounding spaces are accepted, but a sign, an exponent or a decimal comma makes the whole
    // discount zero.
    const struct {
        const char* descuento;
        double esperado;
    } descuentos[] = {{"1500", 1500}, {" 300 ", 300}, {"12.5", 12.5}, {"", 0},    {"abc", 0},
                      {"1.2.3", 0},   {".", 0},       {"-5", 0},      {"1e3", 0}, {"1,5", 0}};
    for (const auto& d : descuentos) {
        linea("ANA PEREZ", "Corte", 20000, "Efectivo", d.descuento);
        EXPECT_DOUBLE_EQ(conn().Query("SELECT DESCUENTOS FROM RendimientoEmpleado").Fields(0).toDouble(),
                         d.esperado)
            << d.descuento;
        // The query above has no filter and reads the first row, so each case must leave the table
        // without sales.
        conn().comando("DELETE FROM Comandas WHERE Concepto = 'Ventas'");
    }
    linea("ANA PEREZ", "Corte", 20000);
    const struct {
        const char* porcentaje;
        double esperado;
    } tasas[] = {{"10", 0.1}, {"10,5", 0.105}, {"2.5", 0.025}, {"", 0}, {"diez", 0}, {"1,2,3", 0}, {",", 0}};
    for (const auto& t : tasas) {
        tasa(t.porcentaje);
        EXPECT_NEAR(conn().Query("SELECT COMISION FROM RendimientoEmpleado").Fields(0).toDouble(), t.esperado,
                    1e-9)
            << t.porcentaje;
    }
    // With the setting's row gone, the sale must still be listed, at rate zero. This comes last
    // because tasa() could not bring the row back.
    conn().comando("DELETE FROM XX0100 WHERE NOMBRE = 'Comision Empleados'");
    Recordset sinAjuste = conn().Query("SELECT COMISION, TURNO FROM RendimientoEmpleado");
    EXPECT_DOUBLE_EQ(sinAjuste.Fields(0).toDouble(), 0);
    EXPECT_DOUBLE_EQ(sinAjuste.Fields(1).toDouble(), 0);
}

TEST_P(Comisiones, DaySnapshotAndDayAmounts)
{
    // Nothing sold: nothing stored, nothing to credit.
    DAO_Comisiones().setComisionesDia();
    EXPECT_EQ(filas("SELECT COUNT(*) FROM Comisiones"), 0);
    EXPECT_TRUE(DAO_Comisiones().getComisionesDiaRs().Eof());

    linea("ANA PEREZ", "Corte", 20000, "Efectivo", "2000");
    linea("ANA PEREZ", "Tinte", 50000, "Tarjeta");
    linea("LUIS GOMEZ", "Corte", 20000);
    // A seller name that matches no user is left out of the snapshot and of the day's amounts.
    linea("SIN USUARIO", "Corte", 20000);
    DAO_Comisiones().setComisionesDia();
    EXPECT_EQ(filasDe(conn().Query("SELECT * FROM Comisiones ORDER BY EMPLEADO, NOMBREPRODUCTO"),
                      {"IDEMPLEADO", "EMPLEADO", "NOMBREPRODUCTO", "VENTA", "DESCUENTOS", "COMISION", "TURNO",
                       "FECHA"}),
              QStringList({"501|ANA PEREZ|Corte|20000|2000|0.100|1800|2026-03-14",
                           "501|ANA PEREZ|Tinte|50000|0|0.100|5000|2026-03-14",
                           "502|LUIS GOMEZ|Corte|20000|0|0.100|2000|2026-03-14"}));
    // One row per employee: ANA's 1800 + 5000 = 6800.
    EXPECT_EQ(filasDe(DAO_Comisiones().getComisionesDiaRs(), {"IDTERCERO", "NOMBRE", "VALOR"}),
              QStringList({"501|ANA PEREZ|6800", "502|LUIS GOMEZ|2000"}));
    // A second call appends the whole day again.
    DAO_Comisiones().setComisionesDia();
    EXPECT_EQ(filas("SELECT COUNT(*) FROM Comisiones"), 6);
}

TEST_P(Comisiones, PeriodReportWithTheRunningAccountMovements)
{
    // 13 March at 5 %, 14 March at 10 %, the 14th closed twice.
    diaDeNegocio("2026-03-13");
    tasa("5");
    // The line itself is dated 14 March, yet the report places it on the 13th: the snapshot's date
    // comes from the business date.
    linea("ANA PEREZ", "Corte", 20000);
    DAO_Comisiones().setComisionesDia();
    // Without this, the first sale would be stored again in the next snapshot, at 10 %.
    conn().comando("DELETE FROM Comandas WHERE Concepto = 'Ventas'");
    diaDeNegocio("2026-03-14");
    tasa("10");
    linea("ANA PEREZ", "Corte", 20000, "Efectivo", "2000");
    linea("LUIS GOMEZ", "Tinte", 30000);
    DAO_Comisiones().setComisionesDia();
    DAO_Comisiones().setComisionesDia();

    usuario(503, 103, "MARIA ROJAS", "3333", "ESTILISTA", "ESTILISTA");
    // Must not show up in the report, whose sale rows already carry the commission. The advance of
    // 20 March falls outside the period, and MARIA's is left out because she has no commission
    // rows.
    movimiento(501, "ANA PEREZ", "COMISION", "2026-03-14", -3600);
    movimiento(501, "ANA PEREZ", "Anticipo", "2026-03-14", 30000);
    movimiento(501, "ANA PEREZ", "Bono", "2026-03-14", -20000);
    movimiento(501, "ANA PEREZ", "Bono", "2026-03-14", -20000);
    movimiento(501, "ANA PEREZ", "Anticipo", "2026-03-20", 5000);
    movimiento(503, "MARIA ROJAS", "Anticipo", "2026-03-14", 10000);

    const QStringList columnas{"EMPLEADO", "CONCEPTO", "VENDIDO", "DESCUENTO", "COMISION", "HONORARIOS"};
    // The period's ends may be written in either date form. Sales are grouped by employee, product
    // and rate, so ANA's Corte gives two rows: 1000 at 5 %, and 2 x 1800 = 3600 at 10 % from the
    // two closings. Movements are grouped by concept and day, so the two bonuses of 20000 make
    // 40000.
    EXPECT_EQ(filasDe(DAO_Comisiones().getComisionesHistoricasRs("2026-03-13", "14/03/2026"), columnas),
              QStringList({"ANA PEREZ|Anticipo 2026-03-14|0|0|0.000|-30000",
                           "ANA PEREZ|Bono 2026-03-14|0|0|0.000|40000", "ANA PEREZ|Corte|20000|0|0.050|1000",
                           "ANA PEREZ|Corte|40000|4000|0.100|3600", "LUIS GOMEZ|Tinte|60000|0|0.100|6000"}));
    // One day alone.
    EXPECT_EQ(filasDe(DAO_Comisiones().getComisionesHistoricasRs("2026-03-13", "2026-03-13"), columnas),
              QStringList({"ANA PEREZ|Corte|20000|0|0.050|1000"}));
    // A text that is no date must raise an error rather than return an empty report.
    EXPECT_THROW(DAO_Comisiones().getComisionesHistoricasRs("ayer", "2026-03-13"), DatabaseError);
}

INSTANCIAR_POR_MOTOR(Comisiones);

} // namespace
