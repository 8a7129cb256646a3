#include "PruebaCierre.h"

#include "closing/CierreDiario.h"
#include "foundation/base/Utilidades.h"
#include "inventory/DAO_Inventar.h"
#include "inventory/DAO_MovInv.h"
#include "inventory/panel/HojaConteo.h"
#include "inventory/panel/SaldosInventario.h"
#include "support/MessageRecorder.h"

namespace
{

// A count taken in the evening, after the day's purchase and sales, then the final close: the next
// day's stock is the count plus what moved after it, and the difference is the gap at the count.
class ConteoTrasVentas : public PruebaCierre
{
protected:
    void SetUp() override
    {
        PruebaCierre::SetUp();
        conn().comando("DELETE FROM Comandas");
        conn().comando("DELETE FROM COMANCYG");
        conn().comando("INSERT INTO Comandas (NombreProducto, Valor, Fecha, idFactura, IdProducto) "
                       "VALUES ('Registro de Control', 0, ?, 1, 1)",
                       {dia()});
        conn().comando("INSERT INTO COMANCYG (NombreProducto, Valor, Fecha) VALUES ('Registro de Control', 0, ?)",
                       {dia()});
        for (const auto& [codigo, nombre, medida] :
             {std::tuple{"10010001", "CARNE RES", "GRAMOS"}, std::tuple{"10010002", "PAN", "Unidad"},
              std::tuple{"10010003", "SAL", "GRAMOS"}}) {
            conn().comando("INSERT INTO INSUMOS (codigo, nombre, Categoria, Inventario, Padre, cantidad, medida) "
                           "VALUES (?, ?, 'Materia Prima', 1, ?, 1, ?)",
                           {codigo, nombre, codigo, medida});
            producto(codigo, nombre, "Platos", "Cocina");
        }
    }

    void compra(const QString& codigo, const QString& nombre, double cantidad, double valor)
    {
        conn().comando("INSERT INTO COMANCYG (IdMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Mesero, "
                       "Especie, Estado, IdFactura, Concepto, Detalle, ImpVr, Tercero, CodigoC, CodigoAB) "
                       "VALUES ('87', ?, ?, ?, ?, '08:00:00', 'Ana', 'Efectivo', 'Cancelado', 'F-1', "
                       "'Compras y Gastos', 'Factura F-1', 0, '0', '620501001', ?)",
                       {nombre, cantidad, valor, dia(), codigo});
    }
    void venta(const QString& codigo, const QString& nombre, double cantidad, qint64 factura)
    {
        linea("5", codigo, nombre, -cantidad, 1000, 926, 74, "Cocina", "12:00:00", factura, "Efectivo");
        recibido("5", "Valor recibido ventas", 1000, "Efectivo", "12:30:00", factura);
    }
    // The count as the count screen saves it: with what the day has moved so far.
    void contar(const QString& codigo, double cantidad)
    {
        ASSERT_TRUE(DAO_MovInv().RegistrarInventario(codigo, cantidad, SaldosInventario::MovidoHoy().value(codigo)));
    }
    double saldoVista(const QString& codigo)
    {
        for (const SaldosInventario::SaldoInsumo& s : SaldosInventario::Leer(1, FechaSistemaDia))
            if (s.insumo.codigo == codigo)
                return s.saldo;
        ADD_FAILURE() << "sin saldo de " << codigo.toStdString();
        return 0;
    }
    // Shortages and surpluses as "Concepto Nombre Cantidad".
    QStringList diferencias()
    {
        QStringList r;
        for (Recordset rs = conn().Query("SELECT Concepto, Nombre, Cantidad FROM MOVINV WHERE Concepto IN "
                                         "('Faltante', 'Sobrante') ORDER BY Nombre");
             !rs.Eof(); rs.MoveNext())
            r << QString("%1 %2 %3").arg(rs.texto("Concepto"), rs.texto("Nombre")).arg(rs.numero("Cantidad"));
        return r;
    }
    double saldoCierre(const QString& codigo)
    {
        return conn().Query("SELECT Saldo FROM SaldoInsumosUltimoCierre WHERE Codigo = ?", {codigo}).numero("Saldo");
    }

    // What people see of each count, by name: the sheet's "Ultimo Registro", the kardex's count row
    // (its counted column) and the kardex's last balance.
    QStringList vistos()
    {
        QStringList r;
        HojaConteo hoja(FechaSistemaDia);
        Recordset rs = DAO_Inventar().getListaUltimoRegistroRs(1);
        hoja.cargar(rs);
        for (int f = 0; f < hoja.filas(); ++f) {
            const HojaConteo::Fila& fila = hoja.fila(f);
            const RegistroInsumo insumo = DAO_Inventar().getInsumo(fila[HojaConteo::Codigo], false);
            const KardexInsumo k = DAO_Inventar().getKardex(insumo, "2024-03-13", false);
            QString contado;
            for (const FilaKardex& movimiento : k.filas)
                if (movimiento.celdas.value(2) == "Registro Inventario")
                    contado = movimiento.celdas.value(10);
            r << QStringList{fila[HojaConteo::Producto], fila[HojaConteo::UltimoRegistro], contado,
                             k.filas.isEmpty() ? QString() : k.filas.last().celdas.value(7)}
                     .join('|');
        }
        return r;
    }

    MessageRecorder mensajes;
};

TEST_P(ConteoTrasVentas, TheNextDaysStockIsTheCountPlusWhatMovedAfterIt)
{
    // SAL is counted before anything of it moved: booked as of the previous day's end, as always.
    contar("10010003", 1000);
    compra("10010001", "CARNE RES", 50000, 1500000);
    compra("10010002", "PAN", 60, 48000);
    compra("10010003", "SAL", 500, 2000);
    venta("10010001", "CARNE RES", 300.25, 11);
    venta("10010002", "PAN", 3, 12);
    EXPECT_NEAR(saldoVista("10010001"), 49699.75, 1e-6);
    EXPECT_NEAR(saldoVista("10010002"), 57, 1e-6);

    contar("10010001", 49500);
    contar("10010002", 55);
    // What the balance shows once counted, and the gaps at that moment.
    EXPECT_NEAR(saldoVista("10010001"), 49500, 1e-6);
    EXPECT_NEAR(saldoVista("10010002"), 55, 1e-6);
    EXPECT_NEAR(saldoVista("10010003"), 1500, 1e-6);
    EXPECT_EQ(diferencias(), (QStringList{"Faltante CARNE RES 199.75", "Faltante PAN 2", "Sobrante SAL 1000"}));
    // The sheet and the kardex show the figures counted, not the figures booked.
    const QString carne = Utilidades::FormatoCantidad(49500.0);
    const QString pan = Utilidades::FormatoCantidad(55.0);
    const QString sal = Utilidades::FormatoCantidad(1000.0);
    EXPECT_EQ(vistos(), (QStringList{"CARNE RES|" + carne + "|49500|-", "PAN|" + pan + "|55|-",
                                     "SAL|" + sal + "|1000|-"}));

    // Sold after the count: the close takes it from the count.
    venta("10010001", "CARNE RES", 100, 13);
    venta("10010002", "PAN", 1, 14);
    const CierreDiario::Resultado cierre = CierreDiario(true, {}, CierreDiario::Impresion{}).ejecutar();
    ASSERT_TRUE(cierre.exito) << cierre.error.toStdString() << " " << mensajes.textos().join("|").toStdString();

    EXPECT_NEAR(saldoCierre("10010001"), 49400, 1e-6);
    EXPECT_NEAR(saldoCierre("10010002"), 54, 1e-6);
    EXPECT_NEAR(saldoCierre("10010003"), 1500, 1e-6);
    EXPECT_EQ(diferencias(), (QStringList{"Faltante CARNE RES 199.75", "Faltante PAN 2", "Sobrante SAL 1000"}));
    // Still the figures counted, while the kardex's balance runs on to the stock after the close.
    EXPECT_EQ(vistos(), (QStringList{"CARNE RES|" + carne + "|49500|49.400,00", "PAN|" + pan + "|55|54,00",
                                     "SAL|" + sal + "|1000|1.500,00"}));
    EXPECT_NEAR(conn().Query("SELECT Cantidad FROM MOVINV WHERE Codigo = '10010003' AND "
                             "Concepto = 'Registro Inventario' AND Fecha = '2024-03-14'")
                    .numero("Cantidad"),
                1000, 1e-9);
}

TEST_P(ConteoTrasVentas, RecomputingTheGapsGivesAnEveningCountTheGapItWasTakenWith)
{
    // A count of 0 two days back, then the day's purchase and sale, then the evening count.
    conn().comando("INSERT INTO MOVINV (ID, Codigo, Nombre, Concepto, Fecha, Cantidad) "
                   "VALUES (?, '10010001', 'CARNE RES', 'Registro Inventario', '2024-03-13', 0)",
                   {DAO_MovInv().TomarIdMovimiento()});
    compra("10010001", "CARNE RES", 50000, 1500000);
    venta("10010001", "CARNE RES", 300.25, 11);
    contar("10010001", 49500);
    const QStringList alContar{"Faltante CARNE RES 199.75"};
    ASSERT_EQ(diferencias(), alContar);

    const RegistroInsumo carne = DAO_Inventar().getInsumo("10010001", false);
    DAO_MovInv().RecalcularDiferencias(carne);
    EXPECT_EQ(diferencias(), alContar);
    // Sold after the count and closed: the gap at the count stays as it was.
    venta("10010001", "CARNE RES", 100, 13);
    const CierreDiario::Resultado cierre = CierreDiario(true, {}, CierreDiario::Impresion{}).ejecutar();
    ASSERT_TRUE(cierre.exito) << cierre.error.toStdString() << " " << mensajes.textos().join("|").toStdString();
    DAO_MovInv().RecalcularDiferencias(carne);
    EXPECT_EQ(diferencias(), alContar);
}

INSTANCIAR_POR_MOTOR(ConteoTrasVentas);

} // namespace
