/*
 * Checks the log of uses kept per business date and the log of prepaid movements, through the list
 * built for a range of numbers or the stored row. Results depend on the clock and the business
 * date, which the first case moves by hand.
 */
#include "PruebaTerceros.h"

#include "parties/cuentas/DAO_PrePago.h"
#include "parties/cuentas/DAO_Valera.h"

namespace
{

class Valeras : public PruebaTerceros
{
protected:
    DAO_Valera dao;
};

TEST_P(Valeras, UsesOfTheBusinessDateWithTheirTime)
{
    EXPECT_EQ(dao.registrar(7), 0);
    Reloj::fijar(QDateTime(QDate(2025, 1, 11), QTime(18, 40)));
    dao.registrar(7);
    dao.registrar(9);
    fecha(QDate(2025, 1, 10));
    dao.registrar(8);
    fecha(QDate(2025, 1, 11));

    const QList<QStringList> lista = dao.ListaValeras(6, 9);
    ASSERT_EQ(lista.size(), 3);
    EXPECT_EQ(lista[0], (QStringList{"6", "7", "8", "9"}));
    EXPECT_EQ(lista[1], (QStringList{"0", "1", "0", "1"}));
    // Number 7 was used at 14:05 and again at 18:40 and keeps the first time; 8 was used under the
    // day before, so it shows as unused.
    EXPECT_EQ(lista[2], (QStringList{"", "14:05", "", "18:40"}));
    EXPECT_EQ(dao.ListaValeras(9, 9)[0], QStringList{"9"});
    EXPECT_EQ(dao.ListaValeras(100, 101)[1], (QStringList{"0", "0"}));
    EXPECT_TRUE(dao.ListaValeras(9, 8)[0].isEmpty());

    // Renaming the table makes the write fail: the call still returns 0, and the user gets one
    // warning.
    conn().comando("ALTER TABLE VALERAS RENAME TO VALERAS_APARTE");
    EXPECT_EQ(dao.registrar(5), 0);
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].tipo, "advertencia");
}

TEST_P(Valeras, PrepaidMovementLog)
{
    DAO_PrePago().setPrePago("345", 50000, "01", "Tarjeta");
    Recordset rs = conn().Query("SELECT * FROM PrePago");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.texto("tipo"), "01");
    EXPECT_EQ(rs.texto("enlace"), "345");
    EXPECT_EQ(rs.texto("Fecha"), "2025-01-11");
    EXPECT_EQ(rs.numero("valor"), 50000);
    EXPECT_EQ(rs.texto("Usuario"), "ANA CAJERA");
    EXPECT_EQ(rs.texto("especie"), "Tarjeta");
}

INSTANCIAR_POR_MOTOR(Valeras);

} // namespace
