/*
 * Drives the screen models for one party's account and for the lists of balances and overdue
 * credits, without any window. The fixture creates a customer and a supplier, pendiente adds
 * ledger rows through DAO_CxPg and moves them to a chosen day, and the models read the same
 * database. What a user would see is checked through captions, colours, recorded messages and the
 * recording printer.
 */
#include "PruebaTerceros.h"

#include "parties/cuentas/DAO_CxPg.h"
#include "parties/panel/CuentaTerceroModelo.h"
#include "parties/panel/ListaCreditosModelo.h"
#include "support/DerechosPrueba.h"

#include <gtest/gtest.h>

namespace
{

class CuentaTerceroPantalla : public PruebaTerceros
{
protected:
    void SetUp() override
    {
        PruebaTerceros::SetUp();
        NombreEstablecimiento = "EL FOGON";
        uva = tercero("UVA", "1", "c");
        acme = tercero("ACME LTDA", "900-1", "p");
    }
    // These settings are globals shared by the whole test program, so they are put back before the
    // base tears down; otherwise the next test would inherit them.
    void TearDown() override
    {
        NombreEstablecimiento.clear();
        FechaPagoCreditoVentas = false;
        PruebaTerceros::TearDown();
    }
    // Grants or withdraws the single right that puedePagar depends on.
    void conceder(bool permitido) { DerechosPrueba::conceder({"Registrar Cuentas por Pagar"}, permitido); }
    // A pending row dated on a given day.
    void pendiente(int id, double valor, const QString& fecha)
    {
        // Both calls take a positive amount and the ledger keeps the sign: -40 is registered as a
        // credit of 40 and stored as -40.
        if (valor >= 0)
            dao.RegistrarDebito(id, "X", valor, "mov", "ND", QString(), 0, QString());
        else
            dao.RegistrarCredito(id, "X", -valor, "mov", "NC", QString(), 0, QString());
        // The row is dated afterwards by picking the highest IdComanda, so this must directly
        // follow the insert.
        conn().comando("UPDATE CXPG SET Fecha = ? WHERE IdComanda = (SELECT MAX(IdComanda) FROM CXPG)",
                       {fecha});
    }
    QStringList estados(int id)
    {
        // One text per row in order of entry. A pending row has no Especie, so its text ends in a
        // blank, as in "500 Pendiente ".
        QStringList r;
        for (Recordset rs = conn().Query(
                 "SELECT Valor, Estado, Especie FROM CXPG WHERE IdEmpleado = ? ORDER BY IdComanda", {id});
             !rs.Eof(); rs.MoveNext())
            r << QString("%1 %2 %3").arg(rs.numero("Valor")).arg(rs.texto("Estado"), rs.texto("Especie"));
        return r;
    }
    DAO_CxPg dao;
    ImpresionCxPgGrabadora impresora;
    int uva = 0;
    int acme = 0;
};

TEST_P(CuentaTerceroPantalla, ShowsAndSettlesOnlyTheRowsUpToTheChosenDay)
{
    pendiente(uva, 100, "2025-01-05");
    pendiente(uva, -40, "2025-01-08");
    pendiente(uva, 500, "2025-01-20");
    CuentaTerceroModelo m;
    // The limit day leaves out the row of 20 January, so the total is 100 - 40 = 60; a positive
    // total means the party owes it.
    m.abrir(uva, QDate(2025, 1, 11));
    EXPECT_EQ(m.caption(), "Poveedor --> UVA");
    ASSERT_EQ(m.filas().size(), 2);
    EXPECT_DOUBLE_EQ(m.total(), 60);
    EXPECT_TRUE(m.textoTotal().startsWith("Por Cobrar ")) << m.textoTotal().toStdString();
    EXPECT_EQ(m.color(), CuentaTerceroModelo::Color::VerdeClaro);

    EXPECT_TRUE(m.pagar("Tarjeta"));
    EXPECT_EQ(mensajes.textos(), QStringList{"Proceso completo"});
    // Only the rows on view were settled; the one after the chosen day is still pending.
    EXPECT_EQ(estados(uva),
              (QStringList{"100 Cancelado Tarjeta", "-40 Cancelado Tarjeta", "500 Pendiente "}));

    // The model keeps its party and reloads with the new limit. The settled rows do not return
    // although their dates fit.
    m.filtrar(QDate(2025, 1, 31));
    ASSERT_EQ(m.filas().size(), 1);
    EXPECT_DOUBLE_EQ(m.total(), 500);
}

TEST_P(CuentaTerceroPantalla, NothingPendingReportsAnErrorAndAZeroTotalShowsNoSide)
{
    CuentaTerceroModelo m;
    m.abrir(acme, QDate(2025, 1, 11));
    EXPECT_TRUE(m.filas().isEmpty());
    // With nothing pending there is neither side nor colour, instead of a zero shown as
    // receivable.
    EXPECT_EQ(m.textoTotal(), "");
    EXPECT_EQ(m.color(), CuentaTerceroModelo::Color::Ninguno);
    // Paying an empty account fails with one critical message, titled with the name of the
    // establishment.
    EXPECT_FALSE(m.pagar("Efectivo"));
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].texto, "Error en el Proceso");
    EXPECT_EQ(mensajes.mensajes[0].icono, IconoMensaje::Critico);
    EXPECT_EQ(mensajes.mensajes[0].titulo, "EL FOGON");

    pendiente(acme, -250, "2025-01-05");
    m.filtrar(QDate(2025, 1, 11));
    // A negative total turns the same text and colour to the paying side.
    EXPECT_TRUE(m.textoTotal().startsWith("Por Pagar ")) << m.textoTotal().toStdString();
    EXPECT_EQ(m.color(), CuentaTerceroModelo::Color::Rojo);
}

TEST_P(CuentaTerceroPantalla, PayingNeedsTheGrantAndVouchersAskFirst)
{
    conceder(false);
    EXPECT_FALSE(CuentaTerceroModelo::puedePagar());
    conceder(true);
    EXPECT_TRUE(CuentaTerceroModelo::puedePagar());

    pendiente(uva, 100, "2025-01-05");
    CuentaTerceroModelo m;
    m.abrir(uva, QDate(2025, 1, 11));
    const int id = m.filas()[0].idComanda;
    // Answers are used up in order: the first request for a voucher is declined, the second
    // accepted.
    mensajes.respuestas = {false, true};
    m.imprimirRecibo(0);
    m.imprimirRecibo(0);
    // The list has one row, so index 5 points at nothing: no question is asked and nothing is
    // printed, which is why the count below stays at 2.
    m.imprimirRecibo(5);
    m.imprimirEstado();
    EXPECT_EQ(impresora.impresos, (QStringList{QString("ReciboCxPg %1 []").arg(id),
                                               QString("CuentaTercero %1|UVA|11/01/2025").arg(uva)}));
    EXPECT_EQ(mensajes.textos().count("Esta seguro que desea imprimir el comprobante de este registro"), 2);
}

TEST_P(CuentaTerceroPantalla, BalancesListPaintsEachRowByItsSignWithTheTotalLast)
{
    pendiente(uva, 1000, "2025-01-05");
    pendiente(acme, -300, "2025-01-05");
    ListaCreditosModelo m;
    QStringList vistas;
    for (const auto& f : m.saldos(ListaCreditosModelo::Rol::Todos))
        vistas << QString("%1 %2 %3").arg(f.idTercero).arg(f.nombre).arg(static_cast<int>(f.color));
    // The colours are compared as numbers because each row is flattened into one text.
    const int verde = static_cast<int>(ListaCreditosModelo::Color::Verde);
    const int rojo = static_cast<int>(ListaCreditosModelo::Color::Rojo);
    // Rows come in order of name. The closing row has id 0 and is green because 1000 - 300 is
    // still positive.
    EXPECT_EQ(vistas,
              (QStringList{QString("%1 ACME LTDA %2").arg(acme).arg(rojo),
                           QString("%1 UVA %2").arg(uva).arg(verde), QString("0 TOTAL %1").arg(verde)}));
    const auto clientes = m.saldos(ListaCreditosModelo::Rol::Clientes);
    // ACME is only a supplier, so UVA and the total row remain.
    ASSERT_EQ(clientes.size(), 2);
    EXPECT_EQ(clientes[0].nombre, "UVA");
}

TEST_P(CuentaTerceroPantalla, AgeingCountsDaysOverdueToTheBusinessDate)
{
    FechaPagoCreditoVentas = true;
    EXPECT_TRUE(ListaCreditosModelo::muestraEdades());
    ListaCreditosModelo m;
    EXPECT_TRUE(m.edades().isEmpty());

    // The last argument is the day on which the credit falls due.
    dao.RegistrarDebito(uva, "X", 1000, "credito", "ND", QString(), 0, "2025-01-01");
    const int pepa = tercero("PEPA", "2", "c");
    dao.RegistrarDebito(pepa, "X", 500, "credito", "ND", QString(), 0, "2025-01-20");
    const auto filas = m.edades();
    ASSERT_EQ(filas.size(), 2);
    EXPECT_EQ(filas[0].nombre, "PEPA");
    // Due on 20 January, after the business date of 11 January: the delay is 0, never a negative
    // number.
    EXPECT_EQ(filas[0].diasMora, 0);
    EXPECT_EQ(filas[1].nombre, "UVA");
    EXPECT_EQ(filas[1].fechaPago, "01/01/2025");
    // From 1 to 11 January there are 10 days.
    EXPECT_EQ(filas[1].diasMora, 10);
    EXPECT_EQ(ListaCreditosModelo::titulosEdades().size(), 6);
}

INSTANCIAR_POR_MOTOR(CuentaTerceroPantalla);

} // namespace
