#include "historia/GeneradorHistoria.h"

#include "closing/CierreDiario.h"
#include "closing/HistoricoFacturasModelo.h"
#include "foundation/base/Dinero.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/Recordset.h"
#include "inventory/DAO_PUCAB.h"
#include "settings/VariablesGlobales.h"
#include "support/BaseDatosPrueba.h"
#include "support/MessageRecorder.h"

#include <QMap>
#include <QSet>

namespace
{

// A few days across a month's end: a month-end count, a month summary and the open day after them.
OpcionesHistoria pocosDias(std::uint64_t semilla)
{
    OpcionesHistoria o;
    o.dias = 3;
    o.semilla = semilla;
    o.facturasPorDia = 40;
    o.primerDia = QDate(2025, 1, 30);
    o.porCierre = false; // the generator's own close, unless a test asks for the program's
    return o;
}

void generarEn(BaseDatosPrueba& bd, const OpcionesHistoria& opciones)
{
    clsConnAdmin* anterior = ConexionBD;
    ConexionBD = &bd.conexion();
    try {
        GeneradorHistoria(opciones).generar(bd.conexion());
    } catch (...) {
        ConexionBD = anterior;
        throw;
    }
    ConexionBD = anterior;
}

const QStringList kTablas = {"Comandas",  "COMANCYG", "CONGEN", "Rvent",        "RVMes",       "MOVINV",
                             "MOVINVHOY", "CXPG",     "Konta",  "EntrEfectivo", "Correcciones"};

// Row count and sum of the money column of every history and day table.
QMap<QString, QPair<qint64, qint64>> huella(clsConnAdmin& c)
{
    QMap<QString, QPair<qint64, qint64>> r;
    for (const QString& t : kTablas) {
        const QString valor = t == "MOVINV" || t == "MOVINVHOY" ? "Cantidad * 100"
                              : t == "Konta"                    ? "Debito - Credito"
                                                                : "Valor";
        Recordset rs =
            c.Query(QStringLiteral("SELECT COUNT(*) AS n, COALESCE(SUM(%1), 0) AS v FROM %2").arg(valor, t));
        r[t] = {static_cast<qint64>(rs.numero("n")), static_cast<qint64>(std::llround(rs.numero("v")))};
    }
    return r;
}

class GeneradorHistoriaPrueba : public PruebaPorMotor
{
protected:
    bool usaEsquemaCompleto() const override { return true; }
    void TearDown() override
    {
        FechaSistema.clear();
        PruebaPorMotor::TearDown();
    }
};

TEST_P(GeneradorHistoriaPrueba, TheSameSeedGivesTheSameHistoryAndAnotherSeedAnother)
{
    generarEn(bd(), pocosDias(7));
    BaseDatosPrueba igual(GetParam(), true);
    generarEn(igual, pocosDias(7));
    BaseDatosPrueba otra(GetParam(), true);
    generarEn(otra, pocosDias(8));

    const auto primera = huella(conn());
    EXPECT_EQ(huella(igual.conexion()), primera);
    EXPECT_NE(huella(otra.conexion()), primera);
    for (const QString& t : kTablas)
        EXPECT_GT(primera[t].first, 0) << t.toStdString();
}

// Every invoice's payments cover its lines less its discount, closed days and open day alike.
void comprobarPagosPorFactura(clsConnAdmin& c)
{
    const QString porFactura = QStringLiteral(
        "SELECT F.idFactura AS f, F.total AS total, COALESCE(D.descuento, 0) AS descuento, "
        "COALESCE(P.pagado, 0) AS pagado "
        "FROM (SELECT CAST(idFactura AS TEXT) AS idFactura, SUM(Valor) AS total FROM %1 WHERE Concepto = "
        "'Ventas' "
        "      AND Estado = 'Cancelado' GROUP BY idFactura) F "
        "LEFT JOIN (SELECT CAST(IdFactura AS TEXT) AS idFactura, SUM(Valor) AS descuento FROM %2 "
        "      WHERE Concepto = 'Descuentos en Ventas' GROUP BY IdFactura) D ON D.idFactura = F.idFactura "
        "LEFT JOIN (SELECT CAST(idFactura AS TEXT) AS idFactura, -SUM(Valor) AS pagado FROM %1 "
        "      WHERE Concepto = 'Caja Recibido' AND NombreProducto = 'Valor recibido ventas' GROUP BY "
        "idFactura) P "
        "ON P.idFactura = F.idFactura");
    int facturas = 0;
    for (const auto& [ventas, egresos] : {std::pair{"CONGEN", "CONGEN"}, std::pair{"Comandas", "COMANCYG"}}) {
        Recordset rs = c.Query(porFactura.arg(ventas, egresos));
        for (; !rs.Eof(); rs.MoveNext(), ++facturas)
            EXPECT_TRUE(Dinero::iguales(rs.numero("total") - rs.numero("descuento"), rs.numero("pagado")))
                << ventas << " factura " << rs.texto("f").toStdString();
    }
    EXPECT_GT(facturas, 100);
}

// The book stock at the last close is the last count carried through the journal, and January's
// month-end count is there.
void comprobarExistencias(clsConnAdmin& c)
{
    Recordset saldos = c.Query("SELECT I.codigo, I.CantKal, S.Saldo FROM INSUMOS I "
                               "INNER JOIN SaldoInsumosUltimoCierre S ON S.Codigo = I.codigo");
    EXPECT_EQ(saldos.RecordCount(), 183); // 120 ingredients and the 63 products made of them
    for (; !saldos.Eof(); saldos.MoveNext())
        EXPECT_NEAR(saldos.numero("CantKal"), saldos.numero("Saldo"), 1e-6)
            << saldos.texto("codigo").toStdString();
    Recordset conteo = c.Query("SELECT COUNT(*) AS n FROM MOVINV WHERE Concepto = 'Registro Inventario' "
                               "AND Fecha = '2025-01-31'");
    EXPECT_EQ(conteo.numero("n"), 120);
}

// Each closed day's sales total and its product lines equal the sales copied into the history.
void comprobarVentasPorDia(clsConnAdmin& c)
{
    Recordset dias = c.Query(
        "SELECT G.Fecha, G.v AS congen, T.v AS total, L.v AS lineas FROM "
        "(SELECT Fecha, SUM(Valor) AS v FROM CONGEN WHERE Concepto = 'Ventas' GROUP BY Fecha) G "
        "LEFT JOIN (SELECT Fecha, SUM(Valor) AS v FROM Rvent WHERE Concepto = 'Venta Diaria' "
        "           AND NombreProducto = 'Total Ventas' GROUP BY Fecha) T ON T.Fecha = G.Fecha "
        "LEFT JOIN (SELECT Fecha, SUM(Valor) AS v FROM Rvent WHERE Concepto = 'Ventas' GROUP BY Fecha) L "
        "ON L.Fecha = G.Fecha ORDER BY G.Fecha");
    EXPECT_EQ(dias.RecordCount(), 3);
    for (; !dias.Eof(); dias.MoveNext()) {
        EXPECT_TRUE(Dinero::iguales(dias.numero("total"), dias.numero("congen")))
            << dias.texto("Fecha").toStdString();
        EXPECT_TRUE(Dinero::iguales(dias.numero("lineas"), dias.numero("congen")));
    }
}

// January is summarised once; the open day waits in the day tables, its control row on that day.
void comprobarDiaAbierto(clsConnAdmin& c)
{
    Recordset mes = c.Query("SELECT COUNT(DISTINCT Fecha) AS n FROM RVMes");
    EXPECT_EQ(mes.numero("n"), 1);
    Recordset control = c.Query("SELECT Fecha FROM Comandas WHERE NombreProducto = 'Registro de Control'");
    EXPECT_EQ(control.texto("Fecha"), "2025-02-02");
    // Its first invoice and the next number bracket the day's invoices.
    Recordset facturas = c.Query("SELECT MIN(CLNG(idFactura)) AS primera, MAX(CLNG(idFactura)) AS ultima, "
                                 "(SELECT CLNG(IdProducto) FROM Comandas WHERE NombreProducto = 'Registro de "
                                 "Control') AS desde, (SELECT CLNG(idFactura) FROM Comandas WHERE NombreProducto = "
                                 "'Registro de Control') AS siguiente FROM Comandas WHERE Concepto = 'Ventas' "
                                 "AND CLNG(idFactura) > 0");
    EXPECT_GT(facturas.numero("ultima"), facturas.numero("primera"));
    EXPECT_EQ(facturas.numero("desde"), facturas.numero("primera"));
    EXPECT_EQ(facturas.numero("siguiente"), facturas.numero("ultima") + 1);
    Recordset abiertas = c.Query("SELECT COUNT(*) AS n FROM Comandas WHERE Estado = 'Pendiente'");
    EXPECT_GT(abiertas.numero("n"), 0);
    Recordset otrosDias = c.Query("SELECT COUNT(*) AS n FROM Comandas WHERE Fecha <> '2025-02-02'");
    EXPECT_EQ(otrosDias.numero("n"), 0);
}

TEST_P(GeneradorHistoriaPrueba, TheHistoryIsConsistentWithItself)
{
    generarEn(bd(), pocosDias(3));

    comprobarPagosPorFactura(conn());
    comprobarExistencias(conn());
    comprobarVentasPorDia(conn());
    comprobarDiaAbierto(conn());

    // The sales credit of a day carries the day's voucher number.
    Recordset venta =
        conn().Query("SELECT NumeroComp FROM Konta WHERE Codigo = '414015001' AND Fecha = '2025-01-30'");
    EXPECT_EQ(venta.texto("NumeroComp"), "Aut30/01/2025");
}

TEST_P(GeneradorHistoriaPrueba, DaysClosedByTheProgramAreRepeatableAndConsistent)
{
    OpcionesHistoria opciones = pocosDias(3);
    opciones.porCierre = true;
    generarEn(bd(), opciones);
    BaseDatosPrueba igual(GetParam(), true);
    generarEn(igual, opciones);
    EXPECT_EQ(huella(igual.conexion()), huella(conn()));

    comprobarPagosPorFactura(conn());
    comprobarExistencias(conn());
    comprobarVentasPorDia(conn());
    comprobarDiaAbierto(conn());

    // The close posted each purchase line to stock once, and each day's sales through the recipes.
    Recordset compras =
        conn().Query("SELECT (SELECT COUNT(*) FROM MOVINV WHERE Concepto = 'Compra') AS movimientos, "
                     "(SELECT COUNT(*) FROM CONGEN WHERE Concepto = 'Compras y Gastos' AND LENGTH(CodigoAB) "
                     "= 8) AS lineas");
    EXPECT_GT(compras.numero("lineas"), 0);
    EXPECT_EQ(compras.numero("movimientos"), compras.numero("lineas"));
    Recordset ventas = conn().Query("SELECT COUNT(DISTINCT Fecha) AS n FROM MOVINV "
                                    "WHERE Concepto = 'Producto Preparado para la Venta' AND Cantidad < 0");
    EXPECT_EQ(ventas.numero("n"), 3);

    // The drawer was counted before each close.
    Recordset conteos = conn().Query("SELECT COUNT(DISTINCT Fecha) AS n FROM EntrEfectivo");
    EXPECT_EQ(conteos.numero("n"), 3);
}

// A discount is stored as the program's settlement stores it: off the lines' base and tax. The
// history's detail of a discounted invoice then shows bases and taxes that add up to what was paid,
// the same as its row in the list.
TEST_P(GeneradorHistoriaPrueba, ADiscountedInvoiceShowsItsBaseAfterTheDiscount)
{
    generarEn(bd(), pocosDias(3));
    MessageRecorder mensajes;
    HistoricoFacturasModelo historico;
    historico.CargarFacturasDia(QDate(2025, 1, 30), QDate(2025, 2, 1));
    const auto columna = [](const char* titulo) {
        return static_cast<int>(HistoricoFacturasModelo::kTitulosLista.indexOf(titulo));
    };
    int descontadas = 0;
    for (int i = 0; i < historico.lista().size(); ++i) {
        ASSERT_TRUE(historico.seleccionarFila(i));
        const DatosCuenta& cuenta = historico.mostrada().cuenta;
        if (!(cuenta.Descuento > 0))
            continue;
        ++descontadas;
        double base = 0;
        double impuesto = 0;
        for (const ImpuestoCuenta& t : cuenta.Impuestos) {
            base += t.Base;
            impuesto += t.Valor;
        }
        const HistoricoFacturasModelo::FilaLista& fila = historico.lista()[i];
        EXPECT_EQ(base + impuesto, cuenta.Total) << "factura " << fila.numero;
        EXPECT_EQ(fila.celdas[columna("Base")], Utilidades::FormatoMoneda(base)) << "factura " << fila.numero;
        EXPECT_EQ(fila.celdas[columna("Impuesto")], Utilidades::FormatoMoneda(impuesto)) << "factura " << fila.numero;
    }
    EXPECT_GT(descontadas, 0);
}

TEST_P(GeneradorHistoriaPrueba, TheRestaurantIsShapedAsTheProgramReadsIt)
{
    generarEn(bd(), pocosDias(1));

    // Every product code starts with a classification of the stock tree.
    Recordset productos = conn().Query("SELECT CodigoAB FROM PRODUCTOS");
    EXPECT_EQ(productos.RecordCount(), 63);
    for (; !productos.Eof(); productos.MoveNext())
        EXPECT_FALSE(DAO_PUCAB().getCodigoPadre(productos.texto("CodigoAB")).isEmpty())
            << productos.texto("CodigoAB").toStdString();

    // Zones are numbered from 0, and each table lies inside the map's 9000 by 7500 twips.
    Recordset mesas = conn().Query("SELECT MIN(Zona) AS desde, MAX(Zona) AS hasta, MAX(posicionY + ancho) AS "
                                   "derecha, MAX(posicionX + Alto) AS abajo FROM MESAS");
    EXPECT_EQ(mesas.numero("desde"), 0);
    EXPECT_EQ(mesas.numero("hasta"), 2);
    EXPECT_LE(mesas.numero("derecha"), 9000);
    EXPECT_LE(mesas.numero("abajo"), 7500);

    // A settled line carries the kind of its invoice's payment: only an invoice paid in cash alone
    // has cash lines.
    Recordset especies = conn().Query(
        "SELECT V.Especie AS especie, COUNT(DISTINCT P.Especie) AS medios, MIN(P.Especie) AS medio FROM "
        "Comandas V "
        "INNER JOIN Comandas P ON P.idFactura = V.idFactura AND P.NombreProducto = 'Valor recibido ventas' "
        "WHERE V.Concepto = 'Ventas' AND V.Estado = 'Cancelado' GROUP BY V.idFactura, V.Especie");
    QSet<QString> vistas;
    for (; !especies.Eof(); especies.MoveNext()) {
        const QString especie = especies.texto("especie");
        vistas << especie;
        if (especie == "Efectivo")
            EXPECT_TRUE(especies.numero("medios") == 1 && especies.texto("medio") == "Efectivo");
        else
            EXPECT_TRUE(especie == "Tarjeta" || especie == "Mixto") << especie.toStdString();
    }
    EXPECT_EQ(vistas, (QSet<QString>{"Efectivo", "Tarjeta", "Mixto"}));
}

TEST_P(GeneradorHistoriaPrueba, AFailedCloseStopsTheGenerationWithItsMessage)
{
    CierreDiario::setFallaPrueba([](int paso) {
        if (paso == 20)
            throw DatabaseError(0, QStringLiteral("disco lleno"));
    });
    OpcionesHistoria opciones = pocosDias(3);
    opciones.porCierre = true;
    opciones.facturasPorDia = 10;
    QString mensaje;
    try {
        generarEn(bd(), opciones);
    } catch (const std::runtime_error& e) {
        mensaje = QString::fromStdString(e.what());
    }
    CierreDiario::setFallaPrueba({});
    EXPECT_EQ(mensaje, "El cierre del día no se hizo: disco lleno");
    // The first day stays in the day tables, whole, and nothing of it reached the history.
    Recordset historia = conn().Query("SELECT COUNT(*) AS n FROM CONGEN");
    EXPECT_EQ(historia.numero("n"), 0);
    Recordset dia = conn().Query("SELECT COUNT(*) AS n FROM Comandas WHERE Fecha = '2025-01-30'");
    EXPECT_GT(dia.numero("n"), 0);
}

INSTANCIAR_POR_MOTOR(GeneradorHistoriaPrueba);

} // namespace
