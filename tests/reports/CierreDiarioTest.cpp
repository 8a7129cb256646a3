/*
 * Checks the daily closing report that groups rows by concept, along with its dates, its refusals
 * and the block of settled invoices. The rows come from a lambda in imprimir() that also notes the
 * range asked for, while the invoice block is read from CONGEN, which one test fills. Tests
 * compare whole printed lines, built with linea() for product rows and valor() for a label with
 * its amount.
 */
#include "PruebaReportes.h"

#include "reports/CierreDiario.h"

#include <tuple>

namespace
{

using Fila = std::tuple<QVariant, QVariant, QString, QVariant>; // name, quantity, concept, value

class CierreDiario : public PruebaReportes
{
protected:
    // Prints the report over these rows; keeps the dates it was asked for.
    QStringList imprimir(const QString& fecha, const QString& fecha1, const QList<Fila>& filas)
    {
        // Attempts from an earlier print are dropped first, because several tests print more than
        // once and look at the first document.
        fabrica.intentos.clear();
        imprimirCierreDiario(impresion, fecha, fecha1, [&](const QDate& desde, const QDate& hasta) {
            // Written when the report asks for its rows; a run that stops before that leaves the
            // previous range in place.
            pedidas = {desde, hasta};
            Recordset rs;
            rs.abrir({"NOMBREPRODUCTO", "CANT", "Concepto", "VAL", "identificador"});
            for (const auto& [nombre, cantidad, concepto, valor] : filas)
                rs.agregarFila({nombre, cantidad, concepto, valor, 0});
            rs.MoveFirst();
            return rs;
        });
        const QList<QStringList> d = documentos();
        // Nothing printed gives an empty list, which the tests of refused prints rely on.
        return d.isEmpty() ? QStringList() : d.first();
    }
    // The body, after the opening's rule.
    static QStringList cuerpo(const QStringList& texto) { return texto.mid(6); }
    // Builds a product line with both numbers aligned on the right: the start column is the end
    // less the text's length. A quantity "3" starts at 28 and "12" at 27, so both end at 28;
    // "36.000" starts at 34 and ends at 39.
    static QString linea(const QString& nombre, const QString& cantidad, const QString& valor)
    {
        return enColumnas({{1, nombre},
                           {29 - static_cast<int>(cantidad.size()), cantidad},
                           {40 - static_cast<int>(valor.size()), valor}});
    }

    std::pair<QDate, QDate> pedidas;
};

// A group closes with its total when the concept changes, so the last one, "Efectivo", gets none.
// The sales add up to 36000.4 + 18000 - 2000 + 500 = 52500.4, printed as 52.500. A long name goes
// on below at a blank, and a single word too long for its column moves whole to the next line,
// leaving the name blank beside the numbers.
TEST_P(CierreDiario, GroupsByConceptWithATotalForEveryGroupButTheLast)
{
    FacturacionDecimales = true; // the report prints whole units all the same
    const QStringList texto = imprimir("31/01/2024", "",
                                       {{"HAMBURGUESA DOBLE CON QUESO", 2, "Cortesias", 0},
                                        {"SOPA", -3, "Ventas", 36000.4},
                                        {"HAMBURGUESA DOBLE CON QUESO", 1, "Ventas", 18000},
                                        {"DEVOLUCION", 1, "Ventas", -2000},
                                        {"EXTRAORDINARIAMENTEGRANDISIMO", 1, "Ventas", 500},
                                        {"Saldo Inicial", 1, "Efectivo", 100000},
                                        {"Ingresos Efectivo", 12, "Efectivo", 242000},
                                        {"Saldo al Cierre", 1, "Efectivo", 152000}});

    // An empty second date asks for the single day of the first.
    EXPECT_EQ(pedidas, std::pair(QDate(2024, 1, 31), QDate(2024, 1, 31)));
    EXPECT_EQ(texto.mid(0, 6),
              QStringList({regla(), "Fecha 07/03/2025 Hora 14:05:33",
                           {enColumnas({{1, "14:05:33"}, {22, "Fecha 2024/01/31"}})}, "",
                           enColumnas({{2, "COMPROBANTE DE INFORME DIARIO CAJA 1"}}), regla()}));
    // The quantity -3 prints as 3, but the value -2000 keeps its sign. The courtesy, worth 0,
    // shows its quantity where the amount would stand.
    EXPECT_EQ(
        cuerpo(texto),
        QStringList({"CORTESIAS", valor("HAMBURGUESA DOBLE CON QUESO", "2"), valor("TOTAL ", "0"), regla(),
                     "VENTAS", linea("SOPA", "3", "36.000"), linea("HAMBURGUESA DOBLE CON", "1", "18.000"), "QUESO",
                     linea("DEVOLUCION", "1", "-2.000"), linea("", "1", "500"), "EXTRAORDINARIAMENTEGRANDISIMO",
                     valor("TOTAL ", "52.500"), regla(), "EFECTIVO", linea("Saldo Inicial", "1", "100.000"),
                     linea("Ingresos Efectivo", "12", "242.000"), linea("Saldo al Cierre", "1", "152.000")}) +
            QStringList(24, QString()) + QStringList{"."});
}

TEST_P(CierreDiario, DatesPrintNormalisedAndARangeGetsItsOwnLine)
{
    // The cases cover no date at all, which takes the clock's day, the same day written in two
    // formats, which counts as one date, and a true range. Either format is taken in either place.
    const struct {
        QString fecha;
        QString fecha1;
        QStringList lineaFecha; // a range does not fit the roll's 40 columns: it goes on at a blank
        std::pair<QDate, QDate> pedidas;
    } casos[] = {
        {"",
         "",
         {enColumnas({{1, "14:05:33"}, {22, "Fecha 2025/03/07"}})},
         {QDate(2025, 3, 7), QDate(2025, 3, 7)}},
        {"2024-01-31",
         "31/01/2024",
         {enColumnas({{1, "14:05:33"}, {22, "Fecha 2024/01/31"}})},
         {QDate(2024, 1, 31), QDate(2024, 1, 31)}},
        {"01/01/2024",
         "2024-01-31",
         {"De la fecha 2024/01/01 a la Fecha", "2024/01/31"},
         {QDate(2024, 1, 1), QDate(2024, 1, 31)}},
    };
    for (const auto& c : casos) {
        QString fecha = c.fecha;
        const QStringList texto = imprimir(fecha, c.fecha1, {});
        // No rows: the opening, then only the 24 blank lines and the point.
        EXPECT_EQ(texto.mid(2),
                  c.lineaFecha +
                      QStringList({"", enColumnas({{2, "COMPROBANTE DE INFORME DIARIO CAJA 1"}}), regla()}) +
                      QStringList(24, QString()) + QStringList{"."})
            << c.fecha.toStdString();
        EXPECT_EQ(pedidas, c.pedidas);
        EXPECT_EQ(fecha, c.fecha); // the caller's text stays as it was
    }
}

// Null name, quantity and value must not stop the print: the group heading still comes out,
// followed by a line with two zeros.
TEST_P(CierreDiario, AnEmptyRowPrintsAnEmptyNameAndZero)
{
    const QStringList texto = imprimir("", "", {{QVariant(), QVariant(), "Ventas", QVariant()}});
    EXPECT_EQ(cuerpo(texto).mid(0, 2), QStringList({"VENTAS", linea("", "0", "0")}));
}

TEST_P(CierreDiario, ADateThatIsNotOneIsToldAndNothingPrints)
{
    // The first pair has a bad start date and the second a good start with a bad end, so both
    // texts are seen to be checked.
    for (const auto& [fecha, fecha1] :
         {std::pair<QString, QString>{"31/02/2024x", ""}, {"2024-01-31", "mañana"}}) {
        mensajes.mensajes.clear();
        EXPECT_TRUE(imprimir(fecha, fecha1, {}).isEmpty());
        ASSERT_EQ(mensajes.mensajes.size(), 1);
        EXPECT_EQ(mensajes.mensajes.first().texto, "Fecha no valida");
    }
    // The date is bad here too, yet no message appears: the printer is looked for before the dates
    // are read.
    lista.fijar({}); // without a printer nothing is read, printed or told
    mensajes.mensajes.clear();
    EXPECT_TRUE(imprimir("no es fecha", "", {}).isEmpty());
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
    EXPECT_TRUE(fabrica.intentos.isEmpty());
}

// Invoice numbers are ordered as numbers: as text, "10" would come before "9". Sales are 60000 +
// 50000 + 30000 = 140.000, without tip or delivery. The payment media do include them, so cash is
// 60000 + 11000 + 30000 + 3000 = 104.000, and with the card's 50.000 that makes 154.000.
TEST_P(CierreDiario, TheClosedInvoicesNumbersSalesAndPaymentMediaLeadTheReport)
{
    // Invoices 9 and 10 of the day (the history keeps their numbers as text), one of another day.
    const QList<std::tuple<QString, QString, QString, QString, double>> pagos = {
        {"2024-01-31", "9", "Valor recibido ventas", "Efectivo", 60000},
        {"2024-01-31", "9", "Valor recibido propinas", "Efectivo", 11000},
        {"2024-01-31", "9", "Valor recibido ventas", "Visa", 50000},
        {"2024-01-31", "10", "Valor recibido ventas", "Efectivo", 30000},
        {"2024-01-31", "10", "Valor recibido domicilio", "Efectivo", 3000},
        {"2024-02-01", "11", "Valor recibido ventas", "Efectivo", 99000},
    };
    // Receipts are stored as negative values and printed as positive ones. The card row has
    // "Tarjeta" in Especie and "Visa" in Detalle, and the report names it by Detalle.
    for (const auto& [fecha, factura, nombre, medio, valor] : pagos)
        conn().comando("INSERT INTO CONGEN (Fecha, idFactura, NombreProducto, Concepto, Especie, Detalle, Valor) "
                       "VALUES (?, ?, ?, 'Caja Recibido', ?, ?, ?)",
                       {fecha, factura, nombre, medio == "Visa" ? "Tarjeta" : "Efectivo", medio, -valor});
    const QStringList texto = imprimir("31/01/2024", "", {{"Saldo Inicial", 1, "Efectivo", 100000}});
    EXPECT_EQ(cuerpo(texto).mid(0, 9),
              QStringList({"FACTURAS No. 9 A 10", valor("CANTIDAD DE FACTURAS", "2"),
                           valor("TOTAL VENTAS", "140.000"), regla(), "FORMAS DE PAGO",
                           valor("Efectivo", "104.000"), valor("Visa", "50.000"), valor("TOTAL RECIBIDO", "154.000"),
                           regla()}));
    // A day without settled invoices has no such block.
    EXPECT_EQ(cuerpo(imprimir("30/01/2024", "", {{"Saldo Inicial", 1, "Efectivo", 100000}})).value(0), "EFECTIVO");
}

INSTANCIAR_POR_MOTOR(CierreDiario);

} // namespace
