/*
 * Checks the kitchen tickets: which area's lines go to which printer, with what text and number,
 * and what happens to the print marks when printing works or fails. PedidoEnMemoria plays the
 * order store. Its origen() hands the printing code a set of callbacks that list side dishes,
 * claim marked lines, draw ticket numbers and put marks back. The fixture fixes the clock and the
 * routes, and the tests read the recorded tickets and the marks left in the order. A claimed line
 * loses its mark, so it prints once unless a failed ticket restores it.
 */
#include "foundation/base/Reloj.h"
#include "printing/imprimir.h"
#include "settings/VariablesGlobales.h"
#include "support/FabricaImpresorasFalsa.h"
#include "support/ImpresionQt.h"
#include "support/ListaImpresorasFalsa.h"
#include "support/MessageRecorder.h"
#include "support/TextoImpreso.h"

#include <gtest/gtest.h>

namespace
{

// An order held in memory as the order store would hand it to the tickets: lines with their area and
// print mark, side dishes made in an area for a line, and the ticket counter.
struct PedidoEnMemoria {
    struct Linea {
        int id;
        QString area;
        QString nombre;
        double cantidad;
        QString detalle;
        // "X" waits for its ticket, "E" is deleted and waits for its cancellation ticket, and a
        // blank has been claimed.
        QString marca = "X";
    };
    struct Acompanamiento {
        int idLinea;
        QString area;
        QString nombre;
        double cantidad;
    };

    QList<Linea> lineas;
    QList<Acompanamiento> acompanamientos;
    int contador = 0;

    Linea* linea(int id)
    {
        for (Linea& l : lineas) {
            if (l.id == id)
                return &l;
        }
        return nullptr;
    }
    QStringList marcas() const
    {
        QStringList r;
        for (const Linea& l : lineas)
            r << l.marca;
        return r;
    }
    QList<LineaComanda> reclamar(const QString& area, const QString& marca)
    {
        // The result starts with a blank line, so one element means there was nothing to claim.
        QList<LineaComanda> r{LineaComanda()};
        for (Linea& l : lineas) {
            if (l.area == area && l.marca == marca) {
                // Clearing the mark while collecting makes reading and claiming one step: a second
                // call for the same area finds nothing unless restaurar has put the mark back.
                l.marca = " ";
                LineaComanda c;
                c.idComanda = l.id;
                c.NombreProducto = l.nombre;
                c.Cantidad = l.cantidad;
                c.Detalle = l.detalle;
                r << c;
            }
        }
        return r;
    }
    OrigenComandas origen()
    {
        // The callbacks hold this object's address, so it has to outlive the OrigenComandas it
        // returns.
        OrigenComandas o;
        o.acompanamientos = [this](const QString& area) {
            QList<LineaComanda> r;
            for (const Acompanamiento& a : acompanamientos) {
                const Linea* l = linea(a.idLinea);
                // A side dish is listed for an area other than its line's own, and only while that
                // line is still marked "X". Claiming the line first would hide it, so side dishes
                // have to be asked for before the lines.
                if (a.area == area && l->area != area && l->marca == "X") {
                    LineaComanda c;
                    c.NombreProducto = a.nombre;
                    c.Cantidad = a.cantidad;
                    c.Detalle = "Acompañante de \r\n" + l->nombre;
                    r << c;
                }
            }
            // Unlike the claimed lines, side dishes have no leading blank; one blank alone stands
            // for none.
            return r.isEmpty() ? QList<LineaComanda>{LineaComanda()} : r;
        };
        o.lineas = [this](const QString& area) { return reclamar(area, "X"); };
        o.anuladas = [this](const QString& area) { return reclamar(area, "E"); };
        o.consecutivo = [this] { return ++contador; };
        o.desmarcar = [this](int id) { linea(id)->marca = " "; };
        o.restaurar = [this](const QList<int>& ids, const QString& marca) {
            for (int id : ids)
                linea(id)->marca = marca;
        };
        return o;
    }
};

const QString kBorde(23, '/');
const QString kSeparador(43, '-');

QStringList conCierre(QStringList filas)
{
    for (int i = 0; i < 8; ++i)
        filas << QString();
    return filas;
}

class imprimirCocina : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RestablecerVariablesGlobales();
        FechaSistema = "2025-03-07";
        NumeroDeComandas = 1;
        Reloj::fijar(QDateTime(QDate(2025, 3, 7), QTime(14, 5, 9)));
        // The numbers are places in the printer list below, counted from 0: Cocina is 1 and Barra
        // 2. "Ninguna" means no backup printer.
        ImpresorasArea = {{"Cocina", "Ninguna", "Cocina", 1, 0}, {"Barra", "Ninguna", "Bar", 2, 0}};
    }
    void TearDown() override
    {
        RestablecerVariablesGlobales();
        Reloj::fijar(QDateTime());
    }
    int comandas() { return impresion.ComandasCocina({{"MESA Nº: ", "12"}, "Ana"}, pedido.origen()); }
    QStringList dispositivos() const
    {
        QStringList r;
        for (const auto& d : fabrica.impresos())
            r << d.dispositivo;
        return r;
    }
    QStringList documento(int i) const { return textoImpreso(*fabrica.impresos().at(i).impresora); }

    ListaImpresorasFalsa lista{{"Caja", "Cocina", "Barra"}};
    FabricaImpresorasFalsa fabrica;
    MessageRecorder mensajes;
    imprimir impresion;
    PedidoEnMemoria pedido;
};

TEST_F(imprimirCocina, EachAreaGetsOneNumberedTicketOnItsPrinterAndItsLinesOnlyOnce)
{
    // Quantities of ordered items are negative and print without the sign. The detail is cut at
    // its line breaks, and the row holding just blanks is dropped.
    pedido.lineas = {{11, "Cocina", "Sopa del dia", -1, "sin sal\r\n  \r\nbien caliente"},
                     {12, "Bar", "Cerveza", -2, ""},
                     {13, "Terraza", "Postre", -1, ""}}; // an area without a route keeps its mark

    EXPECT_EQ(comandas(), 2);
    EXPECT_EQ(dispositivos(), QStringList({"Cocina", "Barra"}));
    EXPECT_EQ(documento(0), conCierre({"", kBorde, "", "", "", "MESA Nº: 12", kBorde, kSeparador,
                                       "1 SOPA DEL DIA", "-> SIN SAL", "-> BIEN CALIENTE", kBorde,
                                       "Atiende: Ana", "Pedido 1", "Fecha\\Hora:", "07/03/2025 14:05:09"}));
    EXPECT_TRUE(documento(1).contains("2 CERVEZA"));
    EXPECT_TRUE(documento(1).contains("Pedido 2"));
    EXPECT_EQ(pedido.marcas(), QStringList({" ", " ", "X"}));
    EXPECT_TRUE(mensajes.mensajes.isEmpty());

    // Both routed lines are claimed by now, so a second print gives 0, prints nothing and draws no
    // number.
    EXPECT_EQ(comandas(), 0);
    EXPECT_EQ(fabrica.impresos().size(), 2);
    EXPECT_EQ(pedido.contador, 2);
}

TEST_F(imprimirCocina, ASideDishOfAnotherAreaPrintsFirstOnItsOwnPrinter)
{
    pedido.lineas = {{21, "Cocina", "Hamburguesa", -1, ""}};
    pedido.acompanamientos = {{21, "Bar", "Papas", 1}};

    // The side dish ticket carries no order number, so the counter moves once, for the kitchen
    // ticket.
    EXPECT_EQ(comandas(), 1);
    EXPECT_EQ(dispositivos(), QStringList({"Barra", "Cocina"}));
    EXPECT_EQ(documento(0), conCierre({"", kBorde, "", "", "", "Acompañamiento", "MESA Nº: 12", kBorde,
                                       kSeparador, "1 PAPAS", "ACOMPAÑANTE DE", "HAMBURGUESA", kBorde,
                                       "Atiende: Ana", "Fecha\\Hora:", "07/03/2025 14:05:09"}));
    EXPECT_TRUE(documento(1).contains("1 HAMBURGUESA"));
    EXPECT_TRUE(documento(1).contains("Pedido 1"));
}

TEST_F(imprimirCocina, CopiesAndTheBackupCopyShareOneNumber)
{
    const struct {
        QString respaldo;
        int copias;
        QStringList dispositivos;
    } casos[] = {
        {"Barra", 2, {"Cocina", "Cocina", "Barra", "Barra"}},
        {"Ninguna", 2, {"Cocina", "Cocina"}},
        {"Barra", 0, {"Cocina", "Barra"}}, // an empty copy setting still prints one copy
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.respaldo.toStdString() + " " + std::to_string(caso.copias));
        fabrica.intentos.clear();
        pedido = PedidoEnMemoria();
        pedido.lineas = {{31, "Cocina", "Arepa", -3, ""}};
        // The backup index stays 2 in each case, so with "Ninguna" it is the name that switches
        // the backup off. Two copies on two printers make four tickets, all numbered 1.
        ImpresorasArea = {{"Cocina", caso.respaldo, "Cocina", 1, 2}};
        ImprimirCopiaComandaRespaldo = true;
        NumeroDeComandas = caso.copias;

        EXPECT_EQ(comandas(), 1);
        EXPECT_EQ(dispositivos(), caso.dispositivos);
        for (int i = 0; i < fabrica.impresos().size(); ++i)
            EXPECT_TRUE(documento(i).contains("Pedido 1")) << i;
    }
}

TEST_F(imprimirCocina, ATicketNoPrinterTakesKeepsItsMarksForTheNextPrint)
{
    pedido.lineas = {{41, "Cocina", "Sopa", -1, ""}};
    fabrica.fallan = {"Caja", "Cocina", "Barra"};

    comandas();
    EXPECT_TRUE(fabrica.impresos().isEmpty());
    // The line was claimed for the ticket and then given back when no printer took it.
    EXPECT_EQ(pedido.marcas(), QStringList({"X"}));
    // The order screen's user is told the kitchen has not got it.
    EXPECT_EQ(mensajes.textos(), QStringList({"Error al imprimir, La impresora no esta disponible",
                                              "No se imprimió la comanda de Cocina. El pedido quedó grabado y "
                                              "saldrá con la próxima comanda que se imprima."}));

    fabrica.fallan.clear();
    // Number 1 went with the failed ticket and is not used again, so the single ticket now printed
    // is number 2.
    EXPECT_EQ(comandas(), 2);
    EXPECT_EQ(dispositivos(), QStringList({"Cocina"}));
    EXPECT_EQ(pedido.marcas(), QStringList({" "}));
}

TEST_F(imprimirCocina, NothingPrintsNorIsClaimedWithoutAPrinterOrARoute)
{
    pedido.lineas = {{51, "Cocina", "Sopa", -1, ""}};
    lista.fijar({});
    EXPECT_EQ(comandas(), 0);
    lista.fijar({"Caja", "Cocina", "Barra"});
    ImpresorasArea = {{"", "", "", 0, 0}};
    EXPECT_EQ(comandas(), 0);
    // No printer was even tried, so the line keeps its mark and no number is used up.
    EXPECT_TRUE(fabrica.intentos.isEmpty());
    EXPECT_EQ(pedido.marcas(), QStringList({"X"}));
    EXPECT_EQ(pedido.contador, 0);
}

TEST_F(imprimirCocina, DeletedLinesPrintACancellationTicketPerArea)
{
    pedido.lineas = {{61, "Bar", "Cerveza", -2, "fria"}, {62, "Terraza", "Postre", -1, "", "E"}};
    pedido.lineas[0].marca = "E";

    EXPECT_EQ(impresion.AnulacionesCocina({{"MESA Nº: ", "12"}, "Luis"}, pedido.origen()), 1);
    EXPECT_EQ(dispositivos(), QStringList({"Barra"}));
    EXPECT_EQ(documento(0),
              conCierre({"", kBorde, "ANULADO !!!!", "MESA Nº: 12", kBorde, kSeparador, "2 CERVEZA",
                         "-> FRIA", kBorde, "Responsable: Luis", "Fecha\\Hora:", "07/03/2025 14:05:09"}));
    // The Terraza line has no route, so it keeps its "E".
    EXPECT_EQ(pedido.marcas(), QStringList({" ", "E"}));
}

TEST_F(imprimirCocina, TheHeadingFollowsTheAccountKindAndTurnMode)
{
    // In turn mode kind 0 prints the number less one, so 5 gives 4. Kind 2 prints the number as it
    // is. The other three cases print the id, under the turn or the table label.
    const struct {
        bool turno;
        QString id;
        int tipo;
        qint64 numero;
        QString impreso;
    } casos[] = {
        {true, "1005", 0, 5, "TURNO Nº:  4"}, {false, "2003", 2, 3, "Domicilio Nº:  3"},
        {false, "12", 1, 0, "MESA Nº: 12"},   {false, "1005", 0, 5, "MESA Nº: 1005"},
        {true, "T2", 1, 0, "TURNO Nº: T2"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.id.toStdString());
        ImprimirTurno = caso.turno;
        fabrica.intentos.clear();
        pedido = PedidoEnMemoria();
        pedido.lineas = {{71, "Cocina", "Sopa", -1, ""}};
        impresion.ComandasCocina({imprimir::TituloPedidoDe(caso.id, caso.tipo, caso.numero), "Ana"},
                                 pedido.origen());
        ASSERT_EQ(fabrica.impresos().size(), 1);
        // The heading is row 5, after an empty row, the border and three empty rows; value() gives
        // an empty text for a shorter ticket, which fails the check instead of stopping the run.
        EXPECT_EQ(documento(0).value(5), caso.impreso);
    }
}

} // namespace
