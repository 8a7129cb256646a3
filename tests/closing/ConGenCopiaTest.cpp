#include "PruebaHistoria.h"

#include "history/Dao_ConGen.h"

namespace
{

class ConGenCopia : public PruebaHistoria
{
protected:
    int contar(const QString& sql, const QVariantList& valores = {})
    {
        Recordset rs = conn().Query(QStringLiteral("SELECT COUNT(*) AS n FROM ") + sql, valores);
        return static_cast<int>(rs.numero("n"));
    }
    // Name|value|state of every row, sorted: what a copy must carry.
    QStringList firma(const QString& tabla, const QString& donde)
    {
        Recordset rs = conn().Query(
            QStringLiteral("SELECT NombreProducto, Valor, Estado FROM %1 WHERE %2").arg(tabla, donde));
        QStringList r;
        for (; !rs.Eof(); rs.MoveNext())
            r << rs.texto("NombreProducto") + "|" + QString::number(rs.numero("Valor")) + "|" +
                     rs.texto("Estado");
        r.sort();
        return r;
    }
};

TEST_P(ConGenCopia, CopiesEveryRowButTheControlRowsUnderTheBusinessDate)
{
    sembrarDia();
    FechaSistema = "2024-03-16"; // the copy dates rows with the business date, not their own
    const QStringList comandas = firma("Comandas", "NombreProducto <> 'Registro de Control'");
    const QStringList egresos = firma("COMANCYG", "NombreProducto <> 'Registro de Control'");
    const int filasDia = contar("Comandas") + contar("COMANCYG");

    Dao_ConGen().setComandasComanCyG();
    Dao_ConGen().setHistoricos();

    EXPECT_EQ(firma("CONGEN", "CodigoC IS NULL"), comandas);
    EXPECT_EQ(firma("CONGEN", "CodigoC IS NOT NULL"), egresos);
    EXPECT_EQ(contar("CONGEN WHERE Fecha <> '2024-03-16'"), 0);
    EXPECT_EQ(contar("CONGEN WHERE Estado = 'Pendiente' AND Concepto = 'Ventas'"), 1);
    // Each kind leaves the other kind's columns empty.
    EXPECT_EQ(
        contar("CONGEN WHERE CodigoC IS NULL AND (CantidadRegistro IS NOT NULL OR MedidaRegistro IS NOT NULL "
               "OR Imp IS NOT NULL)"),
        0);
    EXPECT_EQ(contar("CONGEN WHERE CodigoC IS NOT NULL AND (Detalle1 IS NOT NULL OR Detalle2 IS NOT NULL "
                     "OR BImp IS NOT NULL OR Tdc IS NOT NULL OR Tdm IS NOT NULL)"),
              0);
    // The sale line's base travels as text a reader takes for a number; a missing one stays missing.
    EXPECT_EQ(contar("CONGEN WHERE Concepto = 'Ventas' AND ISNUMERIC(BImp) = 1"), 6);
    EXPECT_EQ(contar("CONGEN WHERE idFactura = '101' AND Concepto = 'Ventas'"), 2);
    EXPECT_EQ(contar("Comandas") + contar("COMANCYG"), filasDia);
}

TEST_P(ConGenCopia, SnapshotAndTransactionBoundTheCopy)
{
    sembrarDia();
    {
        Transaccion t(conn());
        Dao_ConGen().setComandasComanCyG();
        EXPECT_GT(contar("CONGEN"), 0);
    }
    EXPECT_EQ(contar("CONGEN"), 0);

    // Rows written after the close took its snapshot stay for the next day.
    FilasDelDia filas;
    Recordset c = conn().Query("SELECT IdComanda FROM Comandas WHERE idFactura = 101 ORDER BY IdComanda");
    for (; !c.Eof(); c.MoveNext())
        filas.comandas << static_cast<qint64>(c.numero("IdComanda"));
    Recordset e = conn().Query("SELECT IdComanda FROM COMANCYG ORDER BY IdComanda"); // control row included
    for (; !e.Eof(); e.MoveNext())
        filas.comanCyG << static_cast<qint64>(e.numero("IdComanda"));
    Dao_ConGen().setComandasComanCyG(filas);
    EXPECT_EQ(contar("CONGEN WHERE Concepto IN ('Ventas', 'Caja Recibido')"), 4);
    EXPECT_EQ(contar("CONGEN WHERE CodigoC IS NOT NULL"), 8);
    EXPECT_EQ(contar("CONGEN WHERE NombreProducto = 'Registro de Control'"), 0);
}

INSTANCIAR_POR_MOTOR(ConGenCopia);

} // namespace
