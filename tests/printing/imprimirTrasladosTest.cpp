/*
 * Checks line by line the text of three kinds of slip: goods documents, cash transfers and
 * reservations. Each test prepares its input as journal rows, a party structure, plain arguments
 * or a reservation row, then hands one print call to the impreso helper, which runs it and gives
 * back the lines of the document it produced. The printer factory and the printer list are fakes,
 * so nothing reaches a device. The expected texts hold a fixed date, hour and cashier, so they
 * match only while the clock and the session behind them stay fixed.
 */
#include "parties/PruebaTerceros.h"

#include "printing/imprimir.h"
#include "support/FabricaImpresorasFalsa.h"
#include "support/ImpresionQt.h"
#include "support/ListaImpresorasFalsa.h"
#include "support/TextoImpreso.h"

#include <functional>

namespace
{

const QString kRegla(35, '=');
// Built from kRegla, so it must stay below it: objects at namespace scope in one file are
// initialised in the order of their definition.
const QStringList kCierre{kRegla, "Impreso con BrivantaPOS", "Punto de venta para restaurantes", kRegla};

// The goods, cash-transfer and reservation slips over the real journal and reservations tables,
// printed on the recorder's invoice printer "Caja".
class imprimirTraslados : public PruebaTerceros
{
protected:
    // Runs one print call and returns the lines of its document, or an empty list when nothing was
    // printed. EXPECT_LE does not stop the test, so with several documents the failure is noted
    // and the first one is still compared.
    QStringList impreso(const std::function<void()>& impresion)
    {
        // A test may print several slips. Without this, the document of an earlier call would be
        // counted and returned again.
        fabrica.intentos.clear();
        impresion();
        const auto impresos = fabrica.impresos();
        EXPECT_LE(impresos.size(), 1);
        return impresos.isEmpty() ? QStringList() : textoImpreso(*impresos.first().impresora);
    }
    // A party that receives goods, with one branch.
    static DatosTercero sede()
    {
        // No branch is selected here, so a slip shows the party's own address and phone. The
        // branch carries different ones (Calle 10 and 320 against Cra 7 and 310), which lets a
        // test tell whose data was printed.
        DatosTercero t;
        t.idTercero = 5;
        t.nombre = "Sede Norte";
        t.IdDocumento = "900555";
        t.Direccion = "Cra 7";
        t.Telefono1 = "310";
        DatosSucursal centro;
        centro.idSyA = "0500100001";
        centro.nombre = "Centro";
        centro.Direccion = "Calle 10";
        centro.Telefono = "320";
        t.Sucursales = {centro};
        return t;
    }
    // The id is the number later given to impresion.reserva. Only the deposit and the detail vary,
    // because those decide which lines the slip has.
    void reserva(int id, double abono, const QString& detalles)
    {
        conn().comando(
            "INSERT INTO RESERVAS (IdCodigo, Fecha, Nombre, Telefono, \"Fecha Reserva\", Hora, Personas, "
            "Mesa, Abono, Detalles, Especie, Estado) VALUES (?, '2025-01-11', 'Ana Gomez', "
            "'3001234567', '2025-01-17', '20:00:00', 4, '7', ?, ?, 'Efectivo', 'Pendiente')",
            {id, abono, detalles});
    }

    ListaImpresorasFalsa lista{{"Caja"}};
    FabricaImpresorasFalsa fabrica;
    imprimir impresion;
};

TEST_P(imprimirTraslados, AGoodsDocumentListsItsLinesUnsignedUnderTheDestination)
{
    // Goods that leave are stored with a negative quantity and printed without the sign: -3.5
    // becomes 3,5 and -1200 becomes 1.200. NumeroRR is the document number asked for below, and
    // IdTercero holds the party's document 900555, not its id 5.
    conn().comando("INSERT INTO MOVINVHOY (Codigo, Nombre, Concepto, Cantidad, Unidad, IdTercero, NumeroRR) "
                   "VALUES ('11', 'HARINA', 'Remision', -3.5, 'KILO', '900555', '15'), "
                   "('12', 'AZUCAR', 'Remision', -1200, 'GRAMO', '900555', '15')");
    // The columns are aligned to the right: quantities end at character 29 and units at 39, like
    // their headings. For HARINA that is 6 + 20 + 3 = 29, then 6 + 4 more; for AZUCAR 6 + 18 + 5 =
    // 29, then 5 + 5.
    QStringList esperado{kRegla,
                         "Fecha 11/01/2025 Hora 14:05:33",
                         "",
                         QString(15, ' ') + "REMISION",
                         "",
                         "Documento #:  15",
                         "Fecha 11/01/2025 Hora 14:05:33",
                         "",
                         "Datos Destino:",
                         kRegla,
                         "SEDE NORTE",
                         "NIT/CEDULA: 900555",
                         "DIRECCIÓN: CRA 7",
                         "CLIENTE: 5",
                         "TELEFONO: 310",
                         "",
                         "NOMBRE" + QString(20, ' ') + "CNT" + QString(4, ' ') + "MEDIDA",
                         kRegla,
                         "HARINA" + QString(20, ' ') + "3,5" + QString(6, ' ') + "KILO",
                         "AZUCAR" + QString(18, ' ') + "1.200" + QString(5, ' ') + "GRAMO",
                         kRegla,
                         ""};
    esperado << kCierre;
    EXPECT_EQ(impreso([&] { impresion.RemisionInsumos(15, sede(), false); }), esperado);
}

TEST_P(imprimirTraslados, TheDestinationBlockFollowsThePartyAndItsChosenBranch)
{
    // The three destinations are an empty party, a party with a branch from its list, and a party
    // whose selected id, ending in 09, matches none of its branches.
    DatosTercero sinTercero;
    DatosTercero sucursal = sede();
    sucursal.IdSyASeleccionado = "0500100001";
    DatosTercero otraSucursal = sede();
    otraSucursal.IdSyASeleccionado = "0500100009";
    // The lines in lineas are those expected between the rule and the blank line that closes the
    // block. A chosen branch replaces address and phone, adds its name and drops the CLIENTE line;
    // an unknown one leaves the block empty, without falling back to the party's own data.
    const struct {
        const char* caso;
        DatosTercero destino;
        bool recepcion;
        QString titulo;
        QStringList lineas;
    } casos[] = {
        {"no party", sinTercero, true, QString(15, ' ') + "RECEPCION", {}},
        {"chosen branch",
         sucursal,
         false,
         QString(15, ' ') + "REMISION",
         {"SEDE NORTE", "SUCURSAL: CENTRO", "NIT/CEDULA: 900555", "DIRECCIÓN: CALLE 10", "TELEFONO: 320"}},
        {"unknown branch", otraSucursal, false, QString(15, ' ') + "REMISION", {}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // No journal row has number 16, so the slip carries no goods and only its heading and
        // destination matter.
        const QStringList slip =
            impreso([&] { impresion.RemisionInsumos(16, caso.destino, caso.recepcion); });
        ASSERT_GT(slip.size(), 10);
        EXPECT_EQ(slip[3], caso.titulo);
        const qsizetype destino = slip.indexOf("Datos Destino:");
        ASSERT_GT(destino, 0);
        QStringList esperado{"Datos Destino:", kRegla};
        // The closing blank line is compared too, so an empty lineas proves that nothing was
        // printed under the rule.
        esperado << caso.lineas << "";
        EXPECT_EQ(slip.mid(destino, esperado.size()), esperado);
    }
}

TEST_P(imprimirTraslados, ATransferSlipWrapsEachParagraphOfItsDetail)
{
    // The first detail line has 29 characters; with the next word it would have 43, wider than the
    // rule of 35. PARA would still fit after TURNO, yet it starts a new line because the line
    // break in the detail is kept.
    QStringList esperado{kRegla,
                         "Fecha 11/01/2025 Hora 14:05:33",
                         "",
                         "ENTREGA DE EFECTIVO",
                         kRegla,
                         "SE ENTREGA LA BASE DE CAJA AL",
                         "ADMINISTRADOR DE TURNO",
                         "PARA EL CIERRE",
                         "",
                         "$ 150.000",
                         kRegla,
                         "",
                         "",
                         "",
                         "",
                         "",
                         kRegla,
                         "Responsable:",
                         "ANA CAJERA",
                         ""};
    esperado << kCierre;
    EXPECT_EQ(impreso([&] {
                  impresion.traslados(
                      "Entrega de efectivo",
                      "Se entrega la base de caja al administrador de turno\r\npara el cierre", 150000);
              }),
              esperado);

    // With no printer installed a transfer must leave no document. The printer object is shared
    // through global() and has already served the first slip, so it is reset after the list
    // changes.
    lista.fijar({});
    ObjetoImpresora::global().reiniciar();
    EXPECT_TRUE(impreso([&] { impresion.traslados("Entrega", "x", 1); }).isEmpty());
}

TEST_P(imprimirTraslados, AReservationSlipShowsTheDepositAndDetailOnlyWhenThereAreAny)
{
    // Reservation 31 has both optional parts and 32 has neither. The second slip is four lines
    // shorter: the detail, the deposit, its payment kind and one dotted separator are gone.
    reserva(31, 50000, "Cumpleaños");
    reserva(32, 0, "");
    const QString punteada(57, '.');
    EXPECT_EQ(impreso([&] { impresion.reserva(31); }),
              QStringList({"Reserva Dia 17/01/2025", QString(26, '='), "Cliente:", "   ANA GOMEZ",
                           "Telefono:", "   3001234567", punteada, "Hora: 20:00:00", "Mesa: 7", "Cumpleaños",
                           punteada, "Abono: $ 50.000,00", "Efectivo", punteada, "Responsable:", "ANA CAJERA",
                           "Registro Realizado el: 11/01/2025", QString(27, '=')}));
    EXPECT_EQ(
        impreso([&] { impresion.reserva(32); }),
        QStringList({"Reserva Dia 17/01/2025", QString(26, '='), "Cliente:", "   ANA GOMEZ",
                     "Telefono:", "   3001234567", punteada, "Hora: 20:00:00", "Mesa: 7", punteada,
                     "Responsable:", "ANA CAJERA", "Registro Realizado el: 11/01/2025", QString(27, '=')}));
    // No reservation has this id, so no slip comes out, not even an empty one.
    EXPECT_TRUE(impreso([&] { impresion.reserva(99); }).isEmpty());
}

// TEST_P only defines the test bodies; they run through this instantiation, so it has to stay.
INSTANCIAR_POR_MOTOR(imprimirTraslados);

} // namespace
