#include "PruebaHistoria.h"

#include "closing/HistoricoFacturasModelo.h"
#include "foundation/base/Utilidades.h"
#include "foundation/base/ValoresNegocio.h"
#include "history/Dao_ConGen.h"
#include "orders/ImpuestoFacturas.h"

#include <QMap>
#include <QScopeGuard>

#include <algorithm>
#include <tuple>
#include <utility>

namespace
{

class ConGenFacturas : public PruebaHistoria
{
protected:
    const QString d13 = "2024-03-13";
    const QString d14 = "2024-03-14";
    qint64 cliente = 0;

    void SetUp() override
    {
        PruebaHistoria::SetUp();
        cliente = conn().Insert("INSERT INTO TERCEROS (IdDocumento, nombre, Direccion, Telefono1) "
                                "VALUES ('900123', 'Clinica Norte', 'Calle 5', '555')");
        venta("601", "4", d14, "Bandeja Paisa", 27000, "25000", "8", 2000, "12:10:00");
        venta("601", "4", d14, "Limonada", 0, "0", "8", 0, "12:11:00");          // value 0: left out
        venta("601", "4", d14, "Postre", 9000, "no aplica", "8", 0, "12:12:00"); // base no number: left out
        Fila otraPersona;
        otraPersona.factura = "601";
        otraPersona.mesa = "4";
        otraPersona.fecha = d14;
        otraPersona.nombre = "Limonada";
        otraPersona.valor = 8100;
        otraPersona.bimp = "7500";
        otraPersona.impvr = 600;
        otraPersona.hora = "12:40:00";
        otraPersona.tercero = QString::number(cliente);
        congen(otraPersona);
        pago("601", "4", d14, "Valor recibido ventas", 35100, "Efectivo");
        venta("602", "1002", d14, "D'Pasta", 21600, "20000", "8", 1600);
        venta("601", "9", d13, "Bandeja Paisa", 27000, "25000", "8", 2000); // the number on another day
    }

    QStringList lineasDe(const QString& factura)
    {
        Recordset rs =
            conn().Query("SELECT Fecha, Detalle FROM CONGEN WHERE idFactura = ? AND Concepto = 'Ventas' "
                         "ORDER BY IDCOMANDA",
                         {factura});
        QStringList r;
        for (; !rs.Eof(); rs.MoveNext())
            r << rs.texto("Fecha") + "|" + rs.texto("Detalle");
        return r;
    }
};

TEST_P(ConGenFacturas, ListOfTheRangeOneRowPerInvoiceAndCustomer)
{
    QString desde = "14/03/2024", hasta;
    Recordset rs = Dao_ConGen().FacturasDia(desde, hasta);
    EXPECT_EQ(desde, d14);
    EXPECT_EQ(hasta, d14);
    QStringList filas;
    for (; !rs.Eof(); rs.MoveNext())
        filas << QStringList{rs.texto("id"),
                             rs.texto("Mesa"),
                             rs.texto("Total"),
                             rs.texto("SubTotal"),
                             rs.texto("Impuesto"),
                             rs.texto("Hrs"),
                             rs.texto("FECHA"),
                             rs.texto("Nombre Doctor"),
                             rs.texto("Documento Doctor"),
                             rs.texto("Nombre Paciente")}
                     .join('|');
    // Both rows of invoice 601 show the time it was settled; 602, never settled, its last line's.
    EXPECT_EQ(filas, QStringList({"601|4|27.000|25.000|2.000|12:30:00|2024-03-14|||",
                                  "601|4|8.100|7.500|600|12:30:00|2024-03-14|Clinica Norte|900123|",
                                  "602|1002|21.600|20.000|1.600|12:00:00|2024-03-14|||"}));

    QString desde2 = "2024-03-13", hasta2 = "2024-03-14";
    EXPECT_EQ(Dao_ConGen().FacturasDia(desde2, hasta2).RecordCount(), 4);
}

// People are found by the exact text of their id: the patient through Usuario, and a padded or
// spaced id names nobody.
TEST_P(ConGenFacturas, PeopleOfAnInvoiceMatchTheirIdText)
{
    const QString id = QString::number(cliente);
    const QList<QPair<QString, QString>> casos = {
        {"0" + id, ""}, {" " + id, ""}, {id + ".0", ""}, {id, "Clinica Norte"}};
    int n = 0;
    for (const auto& [usuario, esperado] : casos) {
        Fila f;
        f.factura = QString::number(700 + n++);
        f.mesa = "3";
        f.fecha = "2024-03-15";
        f.nombre = "Jugo";
        f.valor = 5000;
        f.bimp = "5000";
        f.tercero = usuario;
        f.usuario = usuario;
        congen(f);
    }
    QString desde = "2024-03-15", hasta = desde;
    Recordset rs = Dao_ConGen().FacturasDia(desde, hasta);
    ASSERT_EQ(rs.RecordCount(), casos.size());
    for (const auto& [usuario, esperado] : casos) {
        EXPECT_EQ(rs.texto("Nombre Doctor"), esperado) << usuario.toStdString();
        EXPECT_EQ(rs.texto("Nombre Paciente"), esperado) << usuario.toStdString();
        EXPECT_EQ(rs.texto("Telefono Paciente"), esperado.isEmpty() ? "" : "555");
        rs.MoveNext();
    }
}

// A list naming more people than one lookup takes still finds every one of them.
TEST_P(ConGenFacturas, LongListFindsThePeopleOfEveryInvoice)
{
    constexpr int kFacturas = 520;
    QStringList esperados;
    {
        Transaccion t(conn());
        for (int i = 0; i < kFacturas; ++i) {
            const qint64 id = conn().Insert("INSERT INTO TERCEROS (IdDocumento, nombre) VALUES (?, ?)",
                                            {QString("D%1").arg(i), QString("Cliente %1").arg(i)});
            Fila f;
            f.factura = QString::number(1000 + i);
            f.mesa = "3";
            f.fecha = "2024-03-17";
            f.nombre = "Jugo";
            f.valor = 5000;
            f.bimp = "5000";
            f.tercero = QString::number(id);
            f.usuario = QString::number(id);
            congen(f);
            esperados << QString("Cliente %1|D%1").arg(i);
        }
        t.commit();
    }
    QString desde = "2024-03-17", hasta = desde;
    QStringList hallados;
    for (Recordset rs = Dao_ConGen().FacturasDia(desde, hasta); !rs.Eof(); rs.MoveNext()) {
        EXPECT_EQ(rs.texto("Nombre Paciente"), rs.texto("Nombre Doctor"));
        hallados << rs.texto("Nombre Doctor") + "|" + rs.texto("Documento Doctor");
    }
    EXPECT_EQ(hallados, esperados);
}

// Invoice numbers and bases as the close writes them (plain digits) and in the other forms older rows
// may hold: each counts, and numbers, as the general number reading tells.
TEST_P(ConGenFacturas, InvoiceNumbersAndBasesInAnyFormReadAsNumbers)
{
    const QList<std::tuple<QString, QVariant, QString>> casos = {
        {"801", "7500", "801"},   {"0802", "7500", "802"},   {" 803", "7500", "803"},
        {"804.4", "7500", "804"}, {"805", " 7500", "805"},   {"806", "7.500", "806"},
        {"807", "7500,5", "807"}, {"808", "", ""},           {"809", QVariant(), ""},
        {"810", "1234567890123456789", "810"},                {"811", "12a", ""},
        {"812", "+7500", "812"}};
    QStringList esperadas;
    for (const auto& [factura, base, id] : casos) {
        venta(factura, "5", "2024-03-16", "Jugo", 5000, base, "8", 0);
        if (!id.isEmpty())
            esperadas << id;
    }
    QString desde = "2024-03-16", hasta = desde;
    Recordset rs = Dao_ConGen().FacturasDia(desde, hasta);
    QStringList ids;
    for (; !rs.Eof(); rs.MoveNext())
        ids << rs.texto("id") + "|" + rs.texto("Total");
    QStringList conTotal;
    for (const QString& id : esperadas)
        conTotal << id + "|5.000";
    EXPECT_EQ(ids, conTotal);
}

// A year's list is read in parts of its dates side by side: every invoice of every day comes once,
// wherever the parts meet, also one whose stored date carries more than the day, and the list keeps
// its order by number across the parts.
TEST_P(ConGenFacturas, YearListGivesEveryInvoiceOnceInNumberOrder)
{
    const QDate enero(2023, 1, 1);
    QMap<int, QString> esperadas; // by number
    {
        Transaccion t(conn());
        for (int d = 0; d < 365; ++d) {
            const QString fecha = enero.addDays(d).toString(Qt::ISODate);
            // Numbers run against the dates, so the order mixes every part.
            const int numero = 5000 - 2 * d;
            venta(QString::number(numero), "2", fecha, "Jugo", 5000, "5000", "8", 0);
            venta(QString::number(numero - 1), "3", fecha + " 20:00", "Jugo", 7000, "7000", "8", 0);
            esperadas.insert(numero, QString("%1|%2|5.000").arg(numero).arg(fecha));
            if (d < 364) // the range ends with the last day's date: a later text of that day is past it
                esperadas.insert(numero - 1, QString("%1|%2 20:00|7.000").arg(numero - 1).arg(fecha));
        }
        t.commit();
    }
    QString desde = "2023-01-01", hasta = "2023-12-31";
    QStringList leidas;
    for (Recordset rs = Dao_ConGen().FacturasDia(desde, hasta); !rs.Eof(); rs.MoveNext())
        leidas << rs.texto("id") + "|" + rs.texto("FECHA") + "|" + rs.texto("Total");
    EXPECT_EQ(leidas, esperadas.values());
}

// The engine gives a range's invoices by day, each day's by the text of their numbers: a list whose
// later day holds the lower numbers, or whose day's numbers pass to one digit more, is put in number
// order, also where the halves the list is looked through in side by side meet.
TEST_P(ConGenFacturas, ListWhoseLaterDayHoldsTheLowerNumbersComesInNumberOrder)
{
    constexpr int kPorDia = 10000; // a half of the list each, the halves meeting where the days do
    const auto dia = [this](int primera, const QString& fecha) {
        conn().comando("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                       "INSERT INTO CONGEN (idFactura, idMesa, Fecha, Concepto, NombreProducto, Cantidad, Valor, "
                       "Hora, BImp, ImpX, ImpVr, Estado, Mesero) SELECT CAST(? + i AS VARCHAR(20)), '3', ?, "
                       "'Ventas', 'Jugo', -1, 5000, '12:00:00', '5000', '8', 0, 'Cancelado', 'Ana' FROM n",
                       {kPorDia - 1, primera, fecha});
    };
    using Dia = std::pair<int, QString>;
    const QList<QList<Dia>> casos = {{{200000, "2024-04-01"}, {100000, "2024-04-02"}},
                                     {{1, "2024-04-03"}, {kPorDia + 1, "2024-04-04"}}};
    {
        Transaccion t(conn());
        for (const QList<Dia>& caso : casos)
            for (const auto& [primera, fecha] : caso)
                dia(primera, fecha);
        t.commit();
    }
    for (const QList<Dia>& caso : casos) {
        QString desde = caso[0].second, hasta = caso[1].second;
        QStringList leidas;
        for (Recordset rs = Dao_ConGen().FacturasDia(desde, hasta); !rs.Eof(); rs.MoveNext())
            leidas << rs.texto("id") + "|" + rs.texto("FECHA");
        QList<Dia> porNumero = caso;
        std::sort(porNumero.begin(), porNumero.end());
        QStringList esperadas;
        for (const auto& [primera, fecha] : porNumero)
            for (int i = 0; i < kPorDia; ++i)
                esperadas << QString("%1|%2").arg(primera + i).arg(fecha);
        EXPECT_EQ(leidas, esperadas) << desde.toStdString();
    }
}

// A discount comes off the total and base of its own invoice on its own day, wherever that day
// falls in a long range: not off the same number on another day, and nothing on a day without one;
// also on a stored date that carries the hour, and over a range of more days than are read beside
// the list.
TEST_P(ConGenFacturas, DiscountsComeOffTheirInvoiceOnTheirOwnDayAcrossAYear)
{
    const QDate enero(2023, 1, 1);
    const auto dia = [&enero](int d) { return enero.addDays(d).toString(Qt::ISODate); };
    const auto descuento = [this](const QString& factura, const QString& fecha, double valor) {
        Fila f;
        f.factura = factura;
        f.mesa = "87";
        f.fecha = fecha;
        f.concepto = "Descuentos en Ventas";
        f.nombre = "Descuentos en Ventas";
        f.valor = valor;
        congen(f);
    };
    {
        Transaccion t(conn());
        // Days in every part of the year's read; 900 is billed on two days, discounted on the second.
        const std::pair<int, QString> ventas[] = {{0, "801"},   {40, "802"},  {150, "803"},
                                                  {364, "804"}, {200, "900"}, {201, "900"}};
        for (const auto& [d, factura] : ventas)
            venta(factura, "2", dia(d), "Bandeja Paisa", 27000, "25000", "8", 2000);
        venta("805", "2", dia(100) + " 20:00", "Bandeja Paisa", 27000, "25000", "8", 2000);
        descuento("805", dia(100) + " 20:00", 1500);
        descuento("801", dia(0), 1000);
        descuento("802", dia(40), 2000);
        descuento("802", dia(40), 500); // two discounts of one invoice add up
        descuento("804", dia(364), 4000);
        descuento("900", dia(201), 3000);
        descuento("803", dia(151), 9000); // its number on a day it was not billed
        t.commit();
    }
    for (const QString& primero : {dia(0), QString("2020-01-01")}) {
        QString desde = primero, hasta = dia(364);
        QStringList leidas;
        for (Recordset rs = Dao_ConGen().FacturasDia(desde, hasta); !rs.Eof(); rs.MoveNext())
            leidas << QStringList{rs.texto("id"), rs.texto("FECHA"), rs.texto("Total"), rs.texto("SubTotal"),
                                  rs.texto("Impuesto")}
                          .join('|');
        EXPECT_EQ(leidas, QStringList({"801|2023-01-01|26.000|24.000|2.000", "802|2023-02-10|24.500|22.500|2.000",
                                       "803|2023-05-31|27.000|25.000|2.000", "804|2023-12-31|23.000|21.000|2.000",
                                       "805|2023-04-11 20:00|25.500|23.500|2.000",
                                       "900|2023-07-20|27.000|25.000|2.000", "900|2023-07-21|24.000|22.000|2.000"}))
            << primero.toStdString();
    }
}

// Each row of "Histórico de Facturas" shows the tax its invoice printed: each rate's tax rounded to
// the unit, halves away from zero, then added (not the lines' tax rounded once, nor line by line,
// nor halves to the even unit), and its base the rest of its total; in whole pesos and in cents,
// for invoices of several rates and of one.
TEST_P(ConGenFacturas, HistoryListShowsEachInvoicesPrintedTaxRateByRate)
{
    struct Linea {
        QString factura, mesa, tasa;
        double valor, impuesto;
    };
    struct Caso {
        bool decimales;
        QString fecha;
        QList<Linea> lineas;
        // per invoice: number, base, tax, total
        QList<std::tuple<qint64, double, double, double>> filas;
    };
    const QList<Caso> casos = {
        {false,
         "2024-03-20",
         {{"901", "7", "IVA 19", 6264, 1000.25},
          {"901", "7", "IVA 19", 1567, 250.25}, // 1.250,5 of IVA: 1.251
          {"901", "7", "Impoconsumo 8", 4057, 300.5}, // 301: 1.552 printed, where the lines' 1.551 round once
          {"902", "8", "Impoconsumo 8", -270, -20.5}, // a half below zero: -21
          {"902", "8", "IVA 19", 1190, 190},
          // A single rate: its lines' tax rounded once, not line by line (300 or -20).
          {"904", "10", "IVA 19", 1290, 200.25},
          {"904", "10", "IVA 19", 645, 100.25},
          {"905", "11", "Impoconsumo 8", -270, -20.25},
          {"905", "11", "Impoconsumo 8", -135, -0.25}},
         {{901, 10336, 1552, 11888}, {902, 751, 169, 920}, {904, 1634, 301, 1935}, {905, -384, -21, -405}}},
        {true,
         "2024-03-21",
         {{"903", "9", "IVA 19", 63.15, 10.005}, // 10,01
          {"903", "9", "Impoconsumo 8", 28.69, 2.125}}, // 2,13: 12,14 printed, where the lines' 12,13
         {{903, 79.70, 12.14, 91.84}}},
    };
    const auto restaurar = qScopeGuard([antes = FacturacionDecimales] { FacturacionDecimales = antes; });
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.fecha.toStdString());
        FacturacionDecimales = caso.decimales;
        for (const Linea& l : caso.lineas)
            venta(l.factura, l.mesa, caso.fecha, "Plato", l.valor, QString::number(l.valor - l.impuesto, 'f', 3),
                  l.tasa, l.impuesto);
        HistoricoFacturasModelo historico;
        const QDate dia = QDate::fromString(caso.fecha, Qt::ISODate);
        historico.CargarFacturasDia(dia, dia);
        const auto columna = [](const char* titulo) {
            return static_cast<int>(HistoricoFacturasModelo::kTitulosLista.indexOf(titulo));
        };
        ASSERT_EQ(historico.lista().size(), caso.filas.size());
        for (int i = 0; i < historico.lista().size(); ++i) {
            const HistoricoFacturasModelo::FilaLista fila = historico.lista()[i];
            const auto& [numero, base, impuesto, total] = caso.filas[i];
            EXPECT_EQ(fila.numero, numero);
            EXPECT_EQ(fila.celdas[columna("Base")], Utilidades::FormatoMoneda(base)) << numero;
            EXPECT_EQ(fila.celdas[columna("Impuesto")], Utilidades::FormatoMoneda(impuesto)) << numero;
            EXPECT_EQ(fila.celdas[columna("Total")], Utilidades::FormatoMoneda(total)) << numero;
            // The invoice shown from that row prints the same tax, rate by rate.
            ASSERT_TRUE(historico.seleccionarFila(i));
            double impreso = 0;
            for (const ImpuestoCuenta& t : historico.mostrada().cuenta.Impuestos)
                impreso += ImpuestoFacturas::deTasa(t.Valor);
            EXPECT_DOUBLE_EQ(impreso, impuesto) << numero;
        }
    }
}

TEST_P(ConGenFacturas, DateMarkAndCustomerOfAnInvoice)
{
    Dao_ConGen dao;
    EXPECT_EQ(dao.getFechaCuenta(601), QDate(2024, 3, 14)); // used on two days: the later
    EXPECT_EQ(dao.getFechaCuenta(777), QDate(2000, 1, 1));
    EXPECT_EQ(dao.getFechaCuenta(0), QDate(2000, 1, 1));

    dao.MarcarFactura("601");
    for (const QString& l : lineasDe("601"))
        EXPECT_TRUE(l.endsWith("|Imprimir")) << l.toStdString();
    EXPECT_EQ(lineasDe("602"), QStringList({"2024-03-14|"}));

    EXPECT_EQ(dao.setClienteFactura(cliente, 601, "2024-03-12"), 0);
    EXPECT_EQ(dao.setClienteFactura(cliente, 601, d14), 5); // sale lines and the payment row
    EXPECT_EQ(dao.IdCLienteFactura(601), cliente);
    EXPECT_EQ(dao.setClienteFactura(cliente, 601, QString()), 0);

    EXPECT_EQ(dao.MeseroFactura(601), "Ana");
    EXPECT_EQ(dao.MeseroFactura(777), "NN");
    EXPECT_EQ(dao.ConsultarFactura(601).RecordCount(), 6);
}

TEST_P(ConGenFacturas, SupplierInvoiceAndStaffCreditSales)
{
    auto compra = [&](const QString& nombre, double valor, double impuesto, const QString& especie) {
        conn().comando(
            "INSERT INTO CONGEN (idFactura, Tercero, Concepto, NombreProducto, Cantidad, Valor, ImpVr, "
            "ImpX, Especie, Fecha) VALUES ('F-88', '7', 'Compras y Gastos', ?, 1, ?, ?, 'TASA PRUEBA', ?, ?)",
            {nombre, valor, impuesto, especie, d14});
    };
    compra("Papa Pastusa", 30000, 0, "Efectivo");
    compra("Limonada", 23800, 3800, "Tarjeta");
    conn().comando("INSERT INTO XX0100 (NOMBRE, DESCRIPCION) VALUES ('Impuesto 5', 'TASA PRUEBA')");
    const DatosFacturaCompra f = Dao_ConGen().getFacturaCompra("F-88", 7);
    ASSERT_EQ(f.Lineas.size(), 2);
    EXPECT_DOUBLE_EQ(f.Lineas[1].Base, 20000);
    ASSERT_EQ(f.Pagos.size(), 1); // two payment kinds: only the first one's total
    EXPECT_EQ(f.Pagos[0].Etiqueta, "Efectivo");
    EXPECT_DOUBLE_EQ(f.Pagos[0].Valor, 30000);
    ASSERT_EQ(f.Impuestos.size(), 1);
    EXPECT_DOUBLE_EQ(f.Impuestos[0].Valor, 3800);
    EXPECT_DOUBLE_EQ(f.Impuestos[0].Base, 50000);
    EXPECT_DOUBLE_EQ(f.Impuestos[0].Tarifa, 5);
    EXPECT_EQ(Dao_ConGen().getFacturaCompra("F-99", 7).Lineas.size(), 1);

    conn().comando("INSERT INTO PW (idTercero, nombre, acceso) VALUES (900, 'LUIS DIAZ', 'MESERO')");
    for (const char* nombre : {"LUIS DIAZ", "CLIENTE EXTERNO"})
        conn().comando("INSERT INTO CXPG (Nombre, IdFactura, Fecha, Valor) VALUES (?, '601', ?, 8100)",
                       {nombre, d14});
    QString desde = d14, hasta;
    Recordset rs = Dao_ConGen().ListaFacturasCredito(desde, hasta);
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.texto("NOMBRE"), "LUIS DIAZ");
    EXPECT_EQ(rs.texto("ACCESO"), "MESERO");
    EXPECT_EQ(hasta, d14);
}

INSTANCIAR_POR_MOTOR(ConGenFacturas);

} // namespace
