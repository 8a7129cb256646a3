#include "closing/PruebaLibros.h"

#include "parties/DAO_Terceros.h"
#include "parties/panel/CxPProveedoresModelo.h"
#include "parties/panel/ProveedorModelo.h"
#include "screens/purchases/DialogCyG.h"
#include "ui/grid/TextSearch.h"
#include "ui/touch/BtnGeneral.h"
#include "ui/touch/TextValidador.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <memory>

namespace
{

// A supplier's ledger from its purchase to its payment, as the cashier enters them: the purchase on
// credit on the purchase screen, its withholdings given over what the screen proposes, then its
// payment, each day closed by the day close; the books and the export read back.
class LibroProveedor : public PruebaLibros
{
protected:
    void SetUp() override
    {
        PruebaLibros::SetUp();
        proveedor = registrarProveedor("LICORES 2000", "800333444");
        // Its form: common regime, 2,5 % at source and 6,9 per thousand of ICA.
        ProveedorModelo formulario;
        ProveedorModelo::Cajas cajas = formulario.cargar(proveedor);
        cajas.regimen = "Comun";
        cajas.rteFteP = "2,5";
        cajas.icaP = "6,9";
        ASSERT_TRUE(formulario.guardar(cajas)) << mensajes.textos().join("|").toStdString();
    }
    void TearDown() override
    {
        ventana.reset();
        PruebaLibros::TearDown();
    }
    template <typename T> T* hijo(const char* nombre) { return ventana->findChild<T*>(nombre); }
    void enter(const char* nombre, const QString& texto)
    {
        TextValidador* t = hijo<TextValidador>(nombre);
        t->setText(texto);
        QTest::keyClick(t->TextPrincipal(), Qt::Key_Return);
    }
    QString retencion(const char* nombre) { return hijo<TextValidador>(nombre)->Text(); }

    // Each third party's balance (debits less credits) on the suppliers' account, every day.
    QMap<QString, qint64> proveedores()
    {
        QMap<QString, qint64> s;
        for (Recordset rs =
                 conn().Query("SELECT Tercero, Debito, Credito FROM Konta WHERE Codigo = '220101001'");
             !rs.Eof(); rs.MoveNext())
            s[rs.texto("Tercero").trimmed()] += qRound64(rs.numero("Debito") - rs.numero("Credito"));
        return s;
    }

    int proveedor = 0;
    std::unique_ptr<DialogCyG> ventana;
};

TEST_P(LibroProveedor, AWithholdingGivenOverTheProposalIsStoredAndThePaymentSettlesUnderTheSupplier)
{
    // 30/12: meat for 1.000.000 plus IVA 19 on credit. The screen proposes 25.000 at source and 6.900
    // of ICA; the cashier gives 30.000 on the keypad and types 0 for the ICA.
    ventana = std::make_unique<DialogCyG>();
    ventana->show();
    QTest::mouseClick(hijo<QRadioButton>("OptionEspecie_2"), Qt::LeftButton);
    QStringList elegido{QString::number(proveedor), "", "", "PROVEEDOR"};
    emit hijo<TextSearch>("txtProveedor")->SelectOption(elegido);
    enter("TextIdFactura", "801");
    QStringList insumo{"1001", "CARNE", "620501001", "KILO"};
    emit hijo<TextSearch>("txtInsumo")->SelectOption(insumo);
    enter("TextPivote", "20");
    QComboBox* impuesto = hijo<QComboBox>("ComboImpuesto");
    impuesto->setCurrentText("IVA 19");
    emit impuesto->lineEdit()->returnPressed();
    enter("TextPivote", "1000000");
    EXPECT_EQ(retencion("txtReteFuente"), "25.000");
    EXPECT_EQ(retencion("txtReteICA"), "6.900");

    mensajes.numeros = {30000};
    QTest::mouseClick(hijo<TextValidador>("txtReteFuente")->TextPrincipal(), Qt::LeftButton);
    QLineEdit* ica = hijo<TextValidador>("txtReteICA")->TextPrincipal();
    QApplication::setActiveWindow(ventana.get());
    ica->setFocus();
    ica->selectAll();
    QTest::keyClicks(ica, "0");
    QTest::keyClick(ica, Qt::Key_Tab);
    EXPECT_EQ(retencion("txtReteFuente"), "30.000");
    EXPECT_EQ(retencion("txtReteICA"), "0");
    EXPECT_EQ(hijo<QLabel>("LabelTotal")->text(), "1.160.000");
    emit hijo<BtnGeneral>("CommandGrabarSalir")->Click();
    ASSERT_FALSE(ventana->isVisible()) << mensajes.textos().join("|").toStdString();

    // The withholdings stored are the ones given: 30.000 at source, no ICA.
    QStringList retenciones;
    for (Recordset rs = conn().Query("SELECT NombreProducto, Valor FROM COMANCYG WHERE IdFactura = '801' "
                                     "AND UPPER(NombreProducto) LIKE 'RETENCION%'");
         !rs.Eof(); rs.MoveNext())
        retenciones << rs.texto("NombreProducto").toUpper() + " " +
                           QString::number(qRound64(rs.numero("Valor")));
    EXPECT_EQ(retenciones, QStringList{"RETENCION FUENTE -30000"});
    EXPECT_EQ(entero("SELECT SUM(Valor) FROM CXPG WHERE IdFactura = '801'"), -1160000);
    cerrar();

    // 31/12: the invoice paid by card.
    {
        CxPProveedoresModelo cuentas;
        cuentas.elegirProveedor(proveedor);
        cuentas.elegirFactura("801");
        ASSERT_TRUE(cuentas.pagar(true)) << mensajes.textos().join("|").toStdString();
    }
    cerrar();

    // The purchase and its payment under one third party, the supplier's document: its payable is
    // settled.
    const QMap<QString, qint64> libro = proveedores();
    EXPECT_EQ(libro, (QMap<QString, qint64>{{"800333444", 0}}));
    EXPECT_EQ(entero("SELECT COUNT(*) FROM Konta WHERE Codigo = '220101001' AND Debito > 0"), 1);
    EXPECT_EQ(entero("SELECT SUM(Debito) - SUM(Credito) FROM Konta"), 0);

    // The export holds the payment as a document of its own, balanced, under the supplier.
    const Exportado exportado = exportar("2025-12-30", "2025-12-31");
    for (auto it = exportado.descuadres.cbegin(); it != exportado.descuadres.cend(); ++it)
        EXPECT_EQ(it.value(), 0) << it.key().toStdString();
    QStringList pago;
    for (const QString& fila : exportado.cuentasPorDocumento)
        if (fila.startsWith("G P"))
            pago << fila.section(' ', 2);
    pago.sort();
    EXPECT_EQ(pago, (QStringList{"111005001 -1160000", "220101001 1160000"}))
        << exportado.cuentasPorDocumento.join("\n").toStdString();
    EXPECT_EQ(exportado.saldos.value("220101001"), 0);
    QStringList nits;
    for (Recordset rs = Dao_ConGen().getDatosComprobantes("2025-12-31", "2025-12-31"); !rs.Eof();
         rs.MoveNext())
        if (rs.texto("CUENTA CONTABLE") == "220101001")
            nits << rs.texto("NIT");
    EXPECT_EQ(nits, QStringList{"800333444"});
}

INSTANCIAR_POR_MOTOR(LibroProveedor);

} // namespace
