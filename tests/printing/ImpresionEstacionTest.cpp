/*
 * Sends stored order lines through the bound print destination to fake printers, then checks which
 * device got which text and how the mark in ImprM changed. The mark decides what goes out: X for
 * this station's lines, C for a remote station's, E for deleted ones, and a blank once a line has
 * been claimed. The binding is global, so it is made once the base fixture is ready and undone
 * before that fixture is taken down.
 */
#include "orders/PruebaPedidos.h"

#include "orders/DAO_Comandas.h"
#include "orders/ImpresionComandas.h"
#include "printing/ImpresionEstacion.h"
#include "support/FabricaImpresorasFalsa.h"
#include "support/ListaImpresorasFalsa.h"
#include "support/TextoImpreso.h"

namespace
{

// Compared as a whole line, so the number of dashes has to equal that of the rule printed between
// dishes.
const QString kSeparador(43, '-');

// The order store's kitchen prints reaching the station's printers through the bound implementation,
// over the real order lines and ticket counter.
class ImpresionEstacionDatos : public PruebaPedidos
{
protected:
    void SetUp() override
    {
        PruebaPedidos::SetUp();
        NumeroDeComandas = 1;
        ImpresorasArea = {{"Cocina", "Ninguna", "COCINA", 1, 0}, {"Barra", "Ninguna", "BAR", 2, 0}};
        for (const auto& [codigo, nombre, area] :
             {std::tuple{"101", "SOPA DEL DIA", "COCINA"}, {"102", "CERVEZA", "BAR"}, {"103", "PAPAS", "BAR"}})
            conn().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Negocio, PrecioUnidad) "
                           "VALUES (?, ?, ?, 0)",
                           {codigo, nombre, area});
        // The ticket counter starts from zero, so the first numbered ticket of a case is "Pedido
        // 1".
        control("Cantidad = 0");
        ImpresionComandas::vincular(&impresion);
    }
    void TearDown() override
    {
        // The bound object is a member of this fixture; a pointer left in place would outlive it.
        ImpresionComandas::vincular(nullptr);
        PruebaPedidos::TearDown();
    }
    // Stores a pending line and then sets its print mark with an update. The key returned lets a
    // case check the mark after printing.
    int marcada(const QString& mesa, const QString& codigo, const QString& marca, const QString& nombre)
    {
        const int id = linea(mesa, nombre, 1, 10000, 0, "Pendiente", codigo);
        conn().comando("UPDATE Comandas SET ImprM = ? WHERE IdComanda = ?", {marca, id});
        return id;
    }
    QString marca(int id) { return valor("SELECT ImprM FROM Comandas WHERE IdComanda = ?", {id}).toString(); }
    QStringList dispositivos() const
    {
        QStringList r;
        for (const auto& d : fabrica.impresos())
            r << d.dispositivo;
        return r;
    }
    QStringList documento(int i) const { return textoImpreso(*fabrica.impresos().at(i).impresora); }
    ImpresionComandas& destino() { return *ImpresionComandas::destino(); }

    ListaImpresorasFalsa lista{{"Caja", "Cocina", "Barra"}};
    FabricaImpresorasFalsa fabrica;
    ImpresionEstacion impresion;
};

TEST_P(ImpresionEstacionDatos, AnOrderPrintsOneNumberedTicketPerAreaAndClaimsItsLinesOnce)
{
    const int sopa = marcada("7", "101", "X", "SOPA DEL DIA");
    const int cerveza = marcada("7", "102", "X", "CERVEZA");
    const int remota = marcada("7", "102", "C", "CERVEZA");
    const int otraMesa = marcada("8", "101", "X", "SOPA DEL DIA");

    destino().ComandaFactura("7", "LUIS", 0, false);

    EXPECT_EQ(dispositivos(), QStringList({"Cocina", "Barra"}));
    EXPECT_EQ(documento(0).value(5), "MESA Nº: 7");
    EXPECT_TRUE(documento(0).contains("1 SOPA DEL DIA"));
    EXPECT_TRUE(documento(0).contains("Atiende: LUIS"));
    EXPECT_TRUE(documento(0).contains("Pedido 1"));
    EXPECT_TRUE(documento(1).contains("Pedido 2"));
    // Only the X lines of table 7 are claimed. The remote line keeps its C and the other table's
    // line its X, so both can still be printed later.
    EXPECT_EQ(QStringList({marca(sopa), marca(cerveza), marca(remota), marca(otraMesa)}),
              QStringList({" ", " ", "C", "X"}));

    destino().ComandaFactura("7", "LUIS", 0, false);
    EXPECT_EQ(fabrica.impresos().size(), 2);

    // A remote station's lines go out only when the relay asks with the remote flag.
    destino().ComandaFactura("7", "LUIS", 0, true);
    ASSERT_EQ(fabrica.impresos().size(), 3);
    // Number 3 also shows that the repeated call above, which found nothing to print, used up no
    // ticket number.
    EXPECT_TRUE(documento(2).contains("Pedido 3"));
    EXPECT_EQ(marca(remota), " ");
}

// A side dish made in another area goes out first on that area's printer; every side dish chosen
// (one that is no product of any area too) prints under its dish on the dish's own ticket.
TEST_P(ImpresionEstacionDatos, ASideDishMadeInTheBarGoesOutFirstOnTheBarPrinter)
{
    const int sopa = marcada("7", "101", "X", "SOPA DEL DIA");
    // A second, identical dish without side dishes, to show that the sides stay with the line they
    // were chosen for.
    marcada("7", "101", "X", "SOPA DEL DIA");
    conn().comando("INSERT INTO Acompanamientos (IDCOMANDA, NOMBREPRODUCTO, CODPRODUCTO, ACOMPANAMIENTO, CODINSUMO, "
                   "CANTIDAD) VALUES (?, 'SOPA DEL DIA', 101, 'PAPAS', 103, 2), "
                   "(?, 'SOPA DEL DIA', 101, 'Arroz Blanco', 601, 1)",
                   {sopa, sopa});

    destino().ComandaFactura("7", "LUIS", 0, false);

    EXPECT_EQ(dispositivos(), QStringList({"Barra", "Cocina"}));
    EXPECT_TRUE(documento(0).contains("Acompañamiento"));
    EXPECT_TRUE(documento(0).contains("2 PAPAS"));
    EXPECT_TRUE(documento(0).contains("SOPA DEL DIA"));
    EXPECT_FALSE(documento(0).contains("ARROZ BLANCO"));
    const QStringList cocina = documento(1);
    // The kitchen ticket prints second but is number 1, so the side dish slip takes no number from
    // the counter.
    EXPECT_TRUE(cocina.contains("Pedido 1"));
    const qsizetype plato = cocina.indexOf("1 SOPA DEL DIA");
    ASSERT_GE(plato, 0);
    // Five lines from the first dish on: the dish, its two sides in capitals, the rule, and the
    // second dish with nothing added.
    EXPECT_EQ(cocina.mid(plato, 5), QStringList({"1 SOPA DEL DIA", "+ 2 PAPAS", "+ 1 ARROZ BLANCO", kSeparador,
                                                 "1 SOPA DEL DIA"}));
}

TEST_P(ImpresionEstacionDatos, TheHeadingComesFromTheAccountKind)
{
    // The same account 1005 is a turn or a table depending on the setting. The printed numbers fit
    // 1005 - 1001 = 4 for the turn and 2003 - 2000 = 3 for the delivery, while a table shows its
    // number unchanged.
    const struct {
        bool turno;
        QString mesa;
        QString titulo;
    } casos[] = {
        {true, "1005", "TURNO Nº:  4"},
        {false, "2003", "Domicilio Nº:  3"},
        {false, "1005", "MESA Nº: 1005"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.mesa.toStdString());
        ImprimirTurno = caso.turno;
        // Forgets the previous round's tickets, so that index 0 and the count of one refer to the
        // current account.
        fabrica.intentos.clear();
        marcada(caso.mesa, "101", "X", "SOPA DEL DIA");
        destino().ComandaFactura(caso.mesa, "LUIS", 0, false);
        ASSERT_EQ(fabrica.impresos().size(), 1);
        EXPECT_EQ(documento(0).value(5), caso.titulo);
    }
}

TEST_P(ImpresionEstacionDatos, ATicketNoPrinterTookPutsTheMarksBackInTheStore)
{
    const int sopa = marcada("7", "101", "X", "SOPA DEL DIA");
    const int remota = marcada("7", "102", "C", "CERVEZA");
    // Every printer in the list fails, Caja included, so no other device can take the ticket in
    // place of the area's own.
    fabrica.fallan = {"Caja", "Cocina", "Barra"};

    destino().ComandaFactura("7", "LUIS", 0, false);
    destino().ComandaFactura("7", "LUIS", 0, true);

    EXPECT_TRUE(fabrica.impresos().isEmpty());
    // Each line gets back the mark it had, not a common one; a remote line returned as X would go
    // out with the next local order.
    EXPECT_EQ(marca(sopa), "X");
    EXPECT_EQ(marca(remota), "C");
}

// The deleted lines are read (and claimed) when the voucher is asked for, inside the deletion's
// transaction, and printed from what was read once the caller lets it: the lines are gone by then.
TEST_P(ImpresionEstacionDatos, DeletedLinesPrintTheCancellationTicketSignedByTheUser)
{
    const int anulada = marcada("7", "102", "E", "CERVEZA");
    const int otraMesa = marcada("8", "102", "E", "CERVEZA NEGRA");

    const std::function<void()> imprimirVale = destino().EliminaComandaFactura("7", "LUIS", 0, false);
    EXPECT_TRUE(fabrica.impresos().isEmpty());
    // The line is claimed as soon as the voucher is asked for, before anything is printed, while
    // the other table's deleted line stays waiting.
    EXPECT_EQ(marca(anulada), " ");
    EXPECT_EQ(marca(otraMesa), "E");
    conn().comando("DELETE FROM Comandas WHERE IdComanda = ?", {anulada});

    imprimirVale();
    EXPECT_EQ(dispositivos(), QStringList({"Barra"}));
    EXPECT_TRUE(documento(0).contains("ANULADO !!!!"));
    // The list is searched for a whole line, so "1 CERVEZA" does not match "1 CERVEZA NEGRA" and
    // the two checks are independent.
    EXPECT_TRUE(documento(0).contains("1 CERVEZA"));
    EXPECT_FALSE(documento(0).contains("1 CERVEZA NEGRA"));
    EXPECT_TRUE(documento(0).contains("Responsable: ANA CAJERA"));
}

INSTANCIAR_POR_MOTOR(ImpresionEstacionDatos);

} // namespace
