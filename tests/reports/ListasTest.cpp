/*
 * Pins the printed text of the plain lists, the payables list and the corrections printout, down
 * to the column. A test prints through `impresion`, and the recorder in `fabrica` gives the result
 * back as fixed-column rows, with index 0 the top of the paper. Before a second document is read
 * in the same test, `fabrica.intentos` is cleared, because documentoUnico expects exactly one
 * document.
 */
#include "PruebaReportes.h"

namespace
{

class Listas : public PruebaReportes
{
protected:
    void SetUp() override
    {
        PruebaReportes::SetUp();
        NombreEstablecimiento = "LA TERRAZA";
    }
    int tercero(const QString& nombre)
    {
        return conn()
            .Query("INSERT INTO TERCEROS (IdDocumento, nombre) VALUES ('1', ?) RETURNING idTercero", {nombre})
            .Fields(0)
            .toInt();
    }
    // Adds one open balance for a party. The sign matters, since the payables list adds these rows
    // up: -50000 and 20000 leave -30000.
    void pendiente(int idTercero, double valor)
    {
        conn().comando(
            "INSERT INTO CXPG (IdEmpleado, NombreProducto, Valor, Fecha, Estado, FechaPago) VALUES "
            "(?, 'Saldo', ?, '2025-03-01', 'Pendiente', '2025-03-30')",
            {idTercero, valor});
    }
    static QStringList creditos()
    {
        return {regla(), "Impreso con BrivantaPOS", "Punto de venta para restaurantes", regla()};
    }
};

TEST_P(Listas, TextListsPrintFromRowOneWithTheRightCellEndingOnColumn39)
{
    const QString cuarenta(40, 'X');
    // The first row handed in is skipped. The name is cut to 20 characters, and "12" starts on
    // column 38 to end on 39. A cell of 40 characters cannot end there, so it starts at column 1,
    // on the line below the name if there is one.
    impresion.ListaCantidadNombre(
        {{"no", "se imprime"}, {"ARROZ BLANCO DE PRIMERA CALIDAD", "12"}, {"", cuarenta}, {"SAL", cuarenta}},
        "Lista de Saldos");
    const QStringList texto = documentoUnico();
    EXPECT_EQ(texto.mid(0, 2),
              QStringList({enColumnas({{15, "LA TERRAZA"}}), enColumnas({{12, "Lista de Saldos"}})}));
    EXPECT_EQ(texto.mid(5), QStringList({enColumnas({{1, "ARROZ BLANCO DE PRIM"}, {38, "12"}}), cuarenta,
                                         "SAL", cuarenta}));

    fabrica.intentos.clear();
    impresion.ListaNombreConceptoCantidad({{}, {"LIMONADA DE COCO", "2", "4.000"}}, "Ventas");
    EXPECT_EQ(documentoUnico().value(5), enColumnas({{1, "2 LIMONADA DE COCO"}, {35, "4.000"}}));
}

TEST_P(Listas, TheValueListCutsNamesAtFortyAndPushesLongQuantities)
{
    const QString nombre = QString(40, 'N') + "FINAL";
    // Quantities end on column 3 and values on column 56, so "9.000" starts on 52 and "500" on 54.
    // A quantity of five digits would run into the name's column 5, so it takes its own line and
    // the name follows below.
    impresion.ListaCantidadNombreValor({{}, {"3", nombre, "9.000"}, {"12345", "PAN", "500"}},
                                       "Ventas del dia");
    const QStringList texto = documentoUnico();
    const qsizetype cuerpo = texto.indexOf(regla(), 1) + 1;
    // At size 8 a column is 80 twips wide, as the recorder measures.
    EXPECT_EQ(texto.mid(cuerpo, 4), QStringList({enColumnas({{3, "3"}, {5, QString(40, 'N')}, {52, "9.000"}}),
                                                 "FINAL", "12345", enColumnas({{5, "PAN"}, {54, "500"}})}));
    EXPECT_EQ(texto.mid(cuerpo + 4), creditos());
}

TEST_P(Listas, PendingBalancesAreNettedPerPartyAndZeroNetsLeftOut)
{
    const int proveedor = tercero("DISTRIBUIDORA DE CARNES DEL CENTRO");
    pendiente(proveedor, -50000);
    pendiente(proveedor, 20000);
    const int saldado = tercero("PANADERIA");
    pendiente(saldado, -7000);
    pendiente(saldado, 7000);
    FacturacionDecimales = false;

    impresion.listaCxPg();
    const QStringList texto = documentoUnico();
    const qsizetype titulos = texto.indexOf(enColumnas({{1, "PROVEEDOR"}, {30, "VALOR"}}));
    ASSERT_GT(titulos, 0);
    EXPECT_EQ(texto.mid(titulos - 4, 4),
              QStringList({"", enColumnas({{12, "CUENTAS POR PAGAR"}}), "", regla()}));
    // The name of 34 characters breaks after 17, and the net amount stays on its first line. The
    // party whose rows cancel out has no line and adds nothing to the total.
    EXPECT_EQ(texto.mid(titulos + 1), QStringList({"", valor("DISTRIBUIDORA DE ", "-30.000"),
                                                   "CARNES DEL CENTRO", "", valor("TOTAL", "-30.000")}) +
                                          creditos());

    // Nothing pending: the headings and a total of 0.
    conn().comando("UPDATE CXPG SET Estado = 'Cancelado'");
    fabrica.intentos.clear();
    impresion.listaCxPg();
    const QStringList vacio = documentoUnico();
    EXPECT_EQ(vacio.mid(vacio.indexOf(enColumnas({{1, "PROVEEDOR"}, {30, "VALOR"}})) + 1),
              QStringList({"", "", valor("TOTAL", "0")}) + creditos());
}

TEST_P(Listas, CorrectionsAreOneEndedDocumentAndAnEmptyCatalogueNothing)
{
    impresion.Correciones();
    impresion.listaPrecios();
    EXPECT_TRUE(documentos().isEmpty());

    for (int i = 0; i < 3; ++i)
        conn().comando(
            "INSERT INTO Correcciones (idMesa, NombreProducto, Cantidad, Valor, Fecha, Hora, Estado) "
            "VALUES ('4', 'SOPA', 1, 1000, ?, '10:00:00', 'Comanda Borrada')",
            {FechaSistema});
    impresion.Correciones();
    // No pending document shows that the printout was closed, and one printed document shows that
    // the three corrections share it.
    EXPECT_FALSE(ObjetoImpresora::global().documentoPendiente());
    EXPECT_EQ(fabrica.impresos().size(), 1);
}

INSTANCIAR_POR_MOTOR(Listas);

} // namespace
