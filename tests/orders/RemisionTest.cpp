/*
 * Saves remissions through DAO_Comandas and checks the rows, number series, document row and print
 * request they leave. The fixture seeds two products and two third parties, and its helper sends a
 * fixed two-line order through setRemision and hands back the account the call wrote into its
 * argument. The tests then read the tables directly, so they see what was stored. A saved
 * remission is also saved again from its account, loaded back and reversed, and a failed save has
 * to leave nothing behind.
 */
#include "PruebaPedidos.h"

#include "orders/DAO_Comandas.h"
#include "support/ImpresionComandasGrabadora.h"

namespace
{

class Remision : public PruebaPedidos
{
protected:
    DAO_Comandas dao;
    ImpresionComandasGrabadora impresora;
    QList<clsAcompanamientos> acompanamientos;

    void SetUp() override
    {
        PruebaPedidos::SetUp();
        SitioRecepcionRemision = "BODEGA_0001";
        for (const auto& [codigo, nombre] : {std::pair{"101", "SOPA"}, {"102", "JUGO"}})
            conn().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Negocio, PrecioUnidad) "
                           "VALUES (?, ?, 'COCINA', 0)",
                           {codigo, nombre});
        conn().comando("INSERT INTO TERCEROS (idTercero, IdDocumento, nombre, Telefono1) VALUES (70, '800', "
                       "'ANA MARIA RUIZ', '555'), (71, '801', 'CLIENTE', '')");
    }
    // The row number goes into IdComandServer, and a side dish names the same number in its Fila
    // to find its line. The quantity is -1 because sold units are stored negative.
    static clsComandas lineaPedido(const QString& codigo, const QString& nombre, double valor, int fila)
    {
        clsComandas l;
        l.setCodigoAB(codigo);
        l.setNombreProducto(nombre);
        l.setCantidad(-1);
        l.setValor(valor);
        l.setIdComandServer(fila);
        return l;
    }
    QString serie() { return valor("SELECT DESCRIPCION FROM XX0100 WHERE NOMBRE = 'Numero de Remision'").toString(); }
    // Takes the account by value, so the caller's string stays as it was, and returns what
    // setRemision put in its place. Third party 71 is the customer and 70 the referrer.
    QString remitir(QString mesa = "MOSTRADOR")
    {
        dao.setRemision(mesa, {lineaPedido("101", "SOPA", 10000, 1), lineaPedido("102", "JUGO", 3500, 2)},
                        acompanamientos, 71, 0, 70, false);
        return mesa;
    }
};

TEST_P(Remision, FirstRemissionStartsTheSeries)
{
    conn().comando("DELETE FROM XX0100 WHERE NOMBRE = 'Numero de Remision'");
    const QString mesa = remitir();
    EXPECT_EQ(mesa, "1001");
    EXPECT_EQ(serie(), "1");
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Comandas WHERE Concepto = 'Remision' AND idFactura = 1 AND idMesa = "
                     "'1001' AND Estado = 'Pendiente'"),
              2);
}

TEST_P(Remision, SavedAgainKeepsItsNumberAndDocumentsItself)
{
    conn().comando("DELETE FROM XX0100 WHERE NOMBRE = 'Numero de Remision'");
    conn().comando("INSERT INTO XX0100 (NOMBRE, DESCRIPCION) VALUES ('Numero de Remision', '41')");
    for (qint64 codigo : {900, 901}) {
        clsAcompanamientos a;
        // Both side dishes point at row 1, the SOPA line, so they must end up on the remission's
        // lowest IdComanda.
        a.setFila(1);
        a.setCodigoProducto(101);
        a.setCodigoAcompanamiento(codigo);
        a.setCantidad(1);
        acompanamientos << a;
    }
    const QString mesa = remitir();
    EXPECT_EQ(serie(), "42");
    const int primera = cuenta("SELECT MIN(IdComanda) FROM Comandas WHERE Concepto = 'Remision'");
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Acompanamientos WHERE IDCOMANDA = ?", {primera}), 2);
    Recordset doc = conn().Query("SELECT * FROM COMUNICACIONES WHERE Tabla = 200");
    ASSERT_EQ(doc.RecordCount(), 1);
    EXPECT_EQ(doc.texto("Campo1"), "800");
    // The referrer's name is split at its first space: ANA MARIA RUIZ gives ANA here and MARIA
    // RUIZ in the next field.
    EXPECT_EQ(doc.texto("Campo2"), "ANA");
    EXPECT_EQ(doc.texto("Campo3"), "MARIA RUIZ");
    EXPECT_EQ(doc.texto("Campo4"), "BODEGA_0001");
    EXPECT_EQ(doc.texto("Campo11"), "CLIENTE");
    EXPECT_EQ(doc.texto("Campo12"), "RM 42");
    EXPECT_EQ(doc.texto("Campo13"), "13500");
    EXPECT_EQ(doc.texto("Campo14"), "SOPA");
    EXPECT_EQ(doc.texto("Campo15"), "JUGO");
    EXPECT_EQ(impresora.impresos, QStringList{"FacturaRemision " + mesa + "|0|71|0|1||0|0|0"});

    // Saved again from its account: same number, its old rows and side dishes gone, series once more.
    const QString otra = remitir(mesa);
    EXPECT_NE(otra, mesa);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Comandas WHERE Concepto = 'Remision'"), 2);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Comandas WHERE idFactura = 42 AND idMesa = ?", {otra}), 2);
    // The old rows took their side dishes with them; the screen had marked them recorded.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Acompanamientos"), 0);
    EXPECT_EQ(serie(), "43");

    DatosCuenta c;
    qint64 numero = 42;
    QString vacia;
    dao.getCuentaRemision(numero, vacia, c);
    // Two saved lines give a list of three, so code that walks Lineas must allow for one extra
    // entry; the remission's list read after the reversal still has size 1.
    EXPECT_EQ(c.Lineas.size(), 3);
    EXPECT_EQ(c.SubTotal, 13500.0);
    EXPECT_EQ(c.Cliente.idTercero, 71);
    EXPECT_EQ(c.Recomendador.idTercero, 70);

    // Reversed, the remission becomes a counter sale.
    dao.reversarRemision(42);
    EXPECT_EQ(dao.getLineasRemision("", 42).size(), 1);
    const QList<LineaComanda> mostrador = dao.getCuentasMostrador();
    ASSERT_EQ(mostrador.size(), 1);
    // Counter sales are listed by the account less 1000, so account 1002 would show as 2.
    EXPECT_EQ(mostrador[0].Mesa, QString::number(otra.toInt() - 1000));
}

TEST_P(Remision, AFailedRemissionLeavesNoRowsAndKeepsTheSeries)
{
    conn().comando("DELETE FROM XX0100 WHERE NOMBRE = 'Numero de Remision'");
    conn().comando("INSERT INTO XX0100 (NOMBRE, DESCRIPCION) VALUES ('Numero de Remision', '41')");
    // Without this table the document row cannot be written and the save throws. Order rows,
    // series and the caller's account must then be as before, and nothing may have been printed.
    conn().comando("DROP TABLE COMUNICACIONES");
    QString mesa = "MOSTRADOR";
    EXPECT_ANY_THROW(dao.setRemision(mesa, {lineaPedido("101", "SOPA", 10000, 1)}, acompanamientos, 71, 0, 70, false));
    EXPECT_EQ(mesa, "MOSTRADOR");
    EXPECT_EQ(serie(), "41");
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Comandas WHERE Concepto = 'Remision'"), 0);
    EXPECT_TRUE(impresora.impresos.isEmpty());
}

INSTANCIAR_POR_MOTOR(Remision);

} // namespace
