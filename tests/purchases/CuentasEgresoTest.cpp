/*
 * Checks how the account tree is read by code prefix and how an expense account code is
 * classified, completed and recognised as a subaccount.
 */
#include "PruebaCompras.h"

#include "purchases/CuentaEgreso.h"
#include "purchases/DAO_Konta.h"

namespace
{

class CuentasEgreso : public PruebaCompras
{
};

TEST_P(CuentasEgreso, AccountTreeAndSavedCodes)
{
    Recordset rs = DAO_Konta().CuentasArbolPuc("11");
    ASSERT_GT(rs.RecordCount(), 1);
    EXPECT_EQ(rs.texto("codigo"), "11");
    QString anterior;
    for (; !rs.Eof(); rs.MoveNext()) {
        EXPECT_TRUE(rs.texto("codigo").startsWith("11"));
        // Codes must rise strictly, so a duplicate fails too; the empty starting text sorts before
        // the first.
        EXPECT_LT(anterior, rs.texto("codigo"));
        anterior = rs.texto("codigo");
    }
    // The percent sign is matched literally, not as a wildcard.
    EXPECT_EQ(DAO_Konta().CuentasArbolPuc("1%").RecordCount(), 0);

    EXPECT_EQ(CuentaEgreso::ClaseCuenta("GASTOS", ""), 5);
    // Otherwise the code's first digit decides, with "0" giving 9.
    EXPECT_EQ(CuentaEgreso::ClaseCuenta("OTRO", "310505001"), 3);
    EXPECT_EQ(CuentaEgreso::ClaseCuenta("OTRO", "0"), 9);
    EXPECT_EQ(CuentaEgreso::CodigoAGuardar(0), "1");
    // Six digits gain "001"; nine stay unchanged.
    EXPECT_EQ(CuentaEgreso::CodigoAGuardar(519530), "519530001");
    EXPECT_EQ(CuentaEgreso::CodigoAGuardar(519530001), "519530001");
    EXPECT_FALSE(CuentaEgreso::EsSubcuenta("5195"));
    EXPECT_TRUE(CuentaEgreso::EsSubcuenta("519530"));
}

INSTANCIAR_POR_MOTOR(CuentasEgreso);

} // namespace
