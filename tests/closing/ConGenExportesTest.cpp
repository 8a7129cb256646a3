/*
 * Seeds the CONGEN history table with a small set of sales, payments, transfers, a purchase and a
 * remission, then checks the two exports that Dao_ConGen builds from it. The fixture writes the
 * rows before each test, so the expected accounts, amounts and names below all trace back to its
 * SetUp. The voucher export is checked as balanced double entry and must throw when a document
 * does not balance. The sales relation reports a failed query differently, through a recorded
 * message and a recordset that is not open.
 */
#include "PruebaHistoria.h"

#include "foundation/base/Dinero.h"
#include "foundation/db/DatabaseError.h"
#include "history/Dao_ConGen.h"
#include "support/MessageRecorder.h"

namespace
{

// One closed day with a customer's invoice of two equal lines paid by card, a cash transfer out and
// one in, a cash purchase from a supplier who is not on file and a remission.
class ConGenExportes : public PruebaHistoria
{
protected:
    // Rosa's id as text. SetUp must fill it before the first call of fila, which stores it as
    // Usuario in each row, whatever Tercero the row has.
    QString rosa;

    // Valor includes the tax: a sale of 5000 is a bimp of 4630 plus an impvr of 370. Payments and
    // cash going out are passed as negative values.
    void fila(const QString& concepto, const QString& factura, const QString& nombre, double valor,
              const QVariant& bimp, double impvr, const QString& especie, const QString& detalle = QString(),
              const QString& codigoC = QString(), const QString& tercero = QString(),
              const QString& fecha = "2024-03-01")
    {
        conn().comando(
            "INSERT INTO CONGEN (Fecha, Concepto, idFactura, NombreProducto, Cantidad, Valor, BImp, ImpVr, "
            "Especie, Detalle, CodigoC, Tercero, Usuario, Mesero) VALUES (?, ?, ?, ?, -1, ?, ?, ?, ?, ?, ?, "
            "?, ?, 'Ana')",
            {fecha, concepto, factura, nombre, valor, bimp, impvr, especie, detalle, codigoC, tercero, rosa});
    }

    void SetUp() override
    {
        PruebaHistoria::SetUp();
        conn().comando("INSERT INTO TERCEROS (nombre, IdDocumento) VALUES ('Rosa Diaz', '43100')");
        // The highest id is taken as that of the row just inserted, so no other TERCEROS insert
        // may come between the two statements.
        rosa = conn().Query("SELECT MAX(idTercero) FROM TERCEROS").Fields(0).toString();
        conn().comando("INSERT INTO PW (idTercero, nombre, Documento) VALUES (900, 'Ana', '1010')");
        for (int i = 0; i < 2; ++i)
            fila("Ventas", "50", "Limonada", 5000, "4630", 370, "Tarjeta", "", "", rosa);
        fila("Caja Recibido", "50", "Valor recibido ventas", -10000, QVariant(), 0, "Tarjeta", "Visa");
        fila("Traslado Efectivo", "T1", "ENTREGAR EFECTIVO", -20000, QVariant(), 0, "Efectivo");
        fila("Traslado Efectivo", "T2", "RECIBIR EFECTIVO", 15000, QVariant(), 0, "Efectivo");
        fila("Compras y Gastos", "F-1", "ARROZ", 11900, QVariant(), 1900, "Efectivo", "", "143505001", "999");
        fila("Remision", "R-1", "Pan", 1190, "1000", 190, "Crédito", "", "", rosa);
        // Invoice 60 has no payment row and lies a day later, so only a range reaching 2 March
        // meets it.
        fila("Ventas", "60", "Limonada", 5000, "4630", 370, "Efectivo", "", "", rosa, "2024-03-02");
    }

    struct Asiento {
        QString tipo, documento, cuenta, lado, descripcion, nit, nombre;
        double valor;
    };
    // Taking the recordset by value lets the loop advance it though the caller's is const. The
    // trailing space in the first column title is part of its name.
    static QList<Asiento> asientos(Recordset rs)
    {
        QList<Asiento> r;
        for (; !rs.Eof(); rs.MoveNext())
            r.append({rs.texto("TIPO DE COMPROBANTE "), rs.texto("NÚMERO DE DOCUMENTO"),
                      rs.texto("CUENTA CONTABLE"), rs.texto("DÉBITO O CRÉDITO"),
                      rs.texto("DESCRIPCIÓN DE LA SECUENCIA"), rs.texto("NIT"), rs.texto("Nombre Client"),
                      rs.numero("VALOR DE LA SECUENCIA")});
        return r;
    }
};

TEST_P(ConGenExportes, VoucherRowsBalanceAndKeepTheirExactColumns)
{
    // The range must stop at 1 March: invoice 60 of the next day would make the export throw.
    const Recordset rs = Dao_ConGen().getDatosComprobantes("01/03/2024", "2024-03-01");
    EXPECT_EQ(rs.columnas(), (QStringList{"TIPO DE COMPROBANTE ",
                                          "NÚMERO DE DOCUMENTO",
                                          "CODIGO COMPROBANTE",
                                          "CUENTA CONTABLE",
                                          "DÉBITO O CRÉDITO",
                                          "VALOR DE LA SECUENCIA",
                                          "AÑO",
                                          "MES",
                                          "DIA",
                                          "CODIGO DEL VENDEDOR",
                                          "CODIGO DE LA CIUDAD",
                                          "CODIGO DE LA ZONA",
                                          "SECUENCIA",
                                          "CENTRO DE COSTO",
                                          "SUBCENTRO DE COSTO",
                                          "NIT",
                                          "SUCURSAL",
                                          "DESCRIPCIÓN DE LA SECUENCIA",
                                          "Cantidad",
                                          "Nombre Client"}));
    const QList<Asiento> filas = asientos(rs);
    double debitos = 0;
    double creditos = 0;
    QStringList documentos;
    QStringList vistas;
    for (const Asiento& a : filas) {
        (a.lado == "D" ? debitos : creditos) += a.valor;
        documentos << a.documento;
        // The first call fills %1 to %4, the number takes %5 and the last call %6 to %8, so the
        // order of the calls fixes the layout.
        vistas << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
                      .arg(a.tipo, a.documento, a.cuenta, a.lado)
                      .arg(a.valor)
                      .arg(a.descripcion, a.nit, a.nombre);
    }
    EXPECT_TRUE(Dinero::iguales(debitos, creditos)) << debitos << " " << creditos;
    // Debits are 10000 for the card payment, 20000 and 15000 for the transfers, 10000 and 1900 for
    // the purchase and 1190 for the remission: 58090.
    EXPECT_DOUBLE_EQ(debitos, 58090);
    QStringList ordenados = documentos;
    std::sort(ordenados.begin(), ordenados.end());
    // Documents sort as text across voucher types: 1, 50, F-1, R-1.
    EXPECT_EQ(documentos, ordenados);
    // Transfers T1 and T2 both appear as document 1, with their amounts positive on both sides.
    for (const char* texto :
         {// Two equal sale lines stay two rows, net of their tax, which is one row of the invoice.
          "F|50|414015001|C|4630|Limonada|43100|Rosa Diaz", "F|50|414015001|C|4630|Limonada|43100|Rosa Diaz",
          "F|50|240820|C|740||43100|Rosa Diaz", "F|50|111005001|D|10000|Ventas Tarjeta||",
          "G|1|110505005|D|20000|ENTREGAR EFECTIVO||", "G|1|110505001|C|20000|ENTREGAR EFECTIVO||",
          "G|1|110505005|D|15000|RECIBIR EFECTIVO||", "G|1|110505001|C|15000|RECIBIR EFECTIVO||",
          // The purchase's VAT apart from the purchase.
          "G|F-1|143505001|D|10000|ARROZ||", "G|F-1|240801015|D|1900|IVA ARROZ||",
          // What paid it, one row for the document.
          "G|F-1|110505001|C|11900|Compras y Gastos Efectivo||", "R|R-1|220501001|D|1190|Pan|43100|Rosa Diaz",
          "R|R-1|414015001|C|1190|Pan|43100|Rosa Diaz"}) {
        const QString esperada = QString::fromUtf8(texto);
        const int i = vistas.indexOf(esperada);
        EXPECT_GE(i, 0) << esperada.toStdString() << "\n" << vistas.join('\n').toStdString();
        // Each match is used up, so the repeated sale line needs two rows of its own. The guard
        // keeps a missing row from removing at -1 and lets the loop report the rest.
        if (i >= 0)
            vistas.removeAt(i);
    }
    // Whatever is left is a row the export gave and nobody expected.
    EXPECT_TRUE(vistas.isEmpty()) << vistas.join('\n').toStdString();
}

TEST_P(ConGenExportes, ADocumentThatCannotBalanceRefusesTheExportNamingIt)
{
    // Invoice 60 of the 2nd: its payment never reached the history.
    try {
        // Credits of 5.000 are invoice 60's 4630 of sale plus 370 of tax, with no payment to
        // debit.
        Dao_ConGen().getDatosComprobantes("2024-03-01", "2024-03-02");
        ADD_FAILURE() << "se exportó un documento descuadrado";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.text(), "El documento F 60 no cuadra: débitos 0, créditos 5.000; no se exportó.");
    }
}

TEST_P(ConGenExportes, SalesRelationOfTheRangeWithItsParties)
{
    Recordset rs = Dao_ConGen().getVentasParaExportacionRs({2024, 3, 1}, {2024, 3, 1});
    QStringList r;
    for (; !rs.Eof(); rs.MoveNext())
        r << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9")
                 .arg(rs.texto("IdFactura"), rs.texto("NombreProducto"), rs.texto("Valor"),
                      rs.texto("Concepto"), rs.texto("Medio Pago"), rs.texto("Nombre Entidad"),
                      rs.texto("Documento Paciente"), rs.texto("Nombre Vendedor"),
                      rs.texto("Documento Vendedor"));
    // Only sales and remissions are listed, not payments, transfers or purchases. Visa comes from
    // the Detalle of the invoice's payment row, not from the sale's own Tarjeta; the remission has
    // no such row and shows none.
    EXPECT_EQ(r, (QStringList{"50|Limonada|5000|Ventas|Visa|Rosa Diaz|43100|Ana|1010",
                              "50|Limonada|5000|Ventas|Visa|Rosa Diaz|43100|Ana|1010",
                              "R-1|Pan|1190|Remision||Rosa Diaz|43100|Ana|1010"}));

    MessageRecorder mensajes;
    // Renaming the table makes the query fail. The name is not put back, so nothing later in this
    // test can read CONGEN.
    conn().comando("ALTER TABLE CONGEN RENAME TO CONGEN_RETIRADA");
    EXPECT_FALSE(Dao_ConGen().getVentasParaExportacionRs({2024, 3, 1}, {2024, 3, 1}).isOpen());
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_TRUE(mensajes.mensajes[0].texto.endsWith(
        ") in procedure getVentasParaExportacionRs of Módulo de clase Dao_ConGen"));
}

INSTANCIAR_POR_MOTOR(ConGenExportes);

} // namespace
