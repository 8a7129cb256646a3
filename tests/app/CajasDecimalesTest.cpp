/*
 * Types amounts into the program's screens with key and mouse events, or hands them as text to the
 * models behind them, and reads back what was stored. Each helper makes one complete entry and
 * reports whether it was taken and with what value; the tests run tables of helpers against tables
 * of texts. The helpers share the rows that SetUp() inserts, the message recorder and the
 * program's global FacturacionDecimales, which a test sets before typing because it decides
 * whether a box of pesos takes a fraction. Helpers that leave rows behind mostly delete them
 * before the next entry, so an old value is not taken for a new one.
 */
#include "foundation/base/NumeroTexto.h"
#include "ordering/MediosPagoPrueba.h"
#include "parties/panel/PrePagoModelo.h"
#include "parties/panel/RegistroCuentaModelo.h"
#include "parties/panel/ReservasModelo.h"
#include "screens/cash_counts/FrmEntregaDCaja.h"
#include "screens/catalogue/DialogAdProducto.h"
#include "screens/catalogue/dlgAddListaPrecios.h"
#include "screens/ordering/ctlPosPago.h"
#include "screens/purchases/FrmCyG.h"
#include "screens/purchases/frmEntregaEfectivo.h"
#include "screens/settings/PestanasDescuentos.h"
#include "screens/settings/VistaConvenios.h"
#include "screens/settings/VistaDescuentos.h"
#include "screens/users/FrmAsigMetas.h"
#include "screens/users/FrmNomina.h"
#include "settings/PruebaPanel.h"
#include "settings/panel/ModeloConvenios.h"
#include "statistics/DevolucionModelo.h"
#include "support/DialogosPagoFijos.h"
#include "support/MessageRecorder.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/TextSearch.h"
#include "ui/touch/MatrizBotones.h"
#include "ui/touch/TextValidador.h"
#include "ui/touch/dglNumberBox.h"
#include "ui/touch/dlgInputBox.h"
#include "ui/touch/xcKeypad.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <functional>
#include <memory>

// Every box and grid cell of the program where a decimal number is typed, walked with the same two
// Colombian decimals, typed key by key as a person does: "0,5" is half and "11,5" eleven and a half
// wherever they are stored, or the box refuses them with the typed-value rule's message. Never is
// another number stored (5 for "0,5", 11 or 12 for "11,5").
namespace
{

// What became of one entry. The default value means refused; `valor` counts only when `tomado` is
// true.
struct Lectura {
    bool tomado = false;
    double valor = 0;
};

// Holds the seeded data and one helper per box. The helpers for screens share one signature, so
// that a table can call them through a pointer to member.
class CajasDecimales : public PruebaPanel
{
protected:
    void SetUp() override
    {
        // The base goes first, since the inserts below already use its connection.
        PruebaPanel::SetUp();
        NombreEstablecimiento = "ASADERO";
        // A fixed Saturday: the goals of its week begin on Monday 2026-12-07, the date meta()
        // looks for.
        FechaSistemaDia = QDate(2026, 12, 12);
        FacturacionDecimales = false;
        Regimen = "Simplificado";
        // The class precioDia() answers with when the product dialog asks for one.
        conn().comando("INSERT INTO PUAB (Codigo, Nombre) VALUES ('1001', 'PLATOS')");
        conn().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, PrecioUnidad, Categoria, ImpX, Negocio, "
                       "Bloquear, ImpVr) VALUES ('10019001', 'SOPA', 5000, 'PLATOS', 1, 'COCINA', 0, 0)");
        // Third party 7 carries document 900, which ties it to the price list row below:
        // precioConvenio() opens the dialog with the 7 and reads the price back by the 900.
        conn().comando("INSERT INTO TERCEROS (idTercero, IdDocumento, nombre, proveedor) VALUES "
                       "(7, '900', 'HOSPITAL', 0)");
        conn().comando("INSERT INTO ListaPrecios (Documento, Nombre, Codigo, Valor) VALUES "
                       "('900', 'HOSPITAL', '10019001', 4000)");
        // The expense concept gasto() picks by its code.
        conn().comando("INSERT INTO INVENTAR (Codigo, Nombre, Tipo) VALUES (513525001, 'GAS', 'GASTOS')");
        // The order matters: pago() chooses cash by its position, 0.
        MediosPago = {medioPago("Efectivo"), medioPago("Tarjeta")};
    }
    void TearDown() override
    {
        // These values are global and outlive the fixture, so they are put back for the tests that
        // follow.
        FacturacionDecimales = false;
        // Drops the answer convenio() binds; otherwise input boxes opened by later tests would
        // still be answered with it.
        dlgInputBox::vincularRespuesta({});
        PruebaPanel::TearDown();
    }
    // The first column of the first row, or -1 when there is no row. Callers read -1 as "nothing
    // stored", which works because no amount typed here is negative.
    double numero(const QString& sql, const QVariantList& p = {})
    {
        // The column is asked for by position, so expressions such as "-Valor" need no alias.
        Recordset rs = conn().Query(sql, p);
        return rs.Eof() ? -1 : rs.numero(rs.FieldName(0));
    }
    // rectCelda() is in the grid's coordinates while the click goes to the viewport of its view,
    // so the point is mapped from one to the other.
    static void pulsarCelda(FlexGrid* grid, int fila, int col)
    {
        QWidget* vista = grid->vista()->viewport();
        QTest::mouseClick(vista, Qt::LeftButton, {}, vista->mapFrom(grid, grid->rectCelda(fila, col).center()));
    }

public:
    // Each box typed into as a person does; what the screen stored, read back.
    // The discounts tab as the panel builds it; `indice` is its sub-tab.
    std::unique_ptr<QWidget> pestanaDescuentos(int indice)
    {
        // The caller owns the page, and it has to outlive whatever view is built on its widgets.
        std::unique_ptr<QWidget> pagina(PestanasDescuentos::descuentos());
        // Given a size and shown, so that the cells have a real place to be clicked.
        pagina->resize(1024, 700);
        qobject_cast<QTabWidget*>(pagina.get())->setCurrentIndex(indice);
        pagina->show();
        return pagina;
    }

    // Edits the cell at row 2, column 3, saves the agreement under a name and reads that day's
    // percentage. The name "prueba" is stored in upper case, hence 'DtoCD PRUEBA'. Nothing is
    // deleted first, so a row from an earlier call can still be there.
    Lectura convenio(const QString& tecleado)
    {
        std::unique_ptr<QWidget> pagina = pestanaDescuentos(2);
        ModeloConvenios modelo;
        modelo.cargar();
        new VistaConvenios(pagina->findChild<QWidget*>("PaginaConvenios"), modelo);
        auto* dias = pagina->findChild<FlexGrid*>("msgDtoConvenioDia");
        pulsarCelda(dias, 2, 3);
        auto* editor = pagina->findChild<TextValidador*>("txtDtoConvenio");
        // Selecting all makes the typed text replace what the cell already held instead of joining
        // it.
        editor->TextPrincipal()->selectAll();
        QTest::keyClicks(editor->TextPrincipal(), tecleado);
        QTest::keyClick(editor->TextPrincipal(), Qt::Key_Return);
        // Bound before the click: saving asks for the agreement's name in an input box, and
        // without an answer the test would wait there for a person.
        dlgInputBox::vincularRespuesta([](const QString&, const QString&) { return QStringLiteral("prueba"); });
        QTest::mouseClick(pagina->findChild<QPushButton*>("cmdDtoConvenioSumar"), Qt::LeftButton);
        const double vr2 = numero("SELECT Vr2 FROM XX0100 WHERE NOMBRE = 'DtoCD PRUEBA' AND DESCRIPCION = '2'");
        return {vr2 >= 0, vr2};
    }

    // The percentage goes to the model first and reaches the database only with aplicar(), so an
    // apply that fails counts as a refusal.
    Lectura horaFeliz(const QString& tecleado)
    {
        ModeloConfiguracion& modelo = cargado();
        std::unique_ptr<QWidget> pagina = pestanaDescuentos(1);
        new VistaDescuentos(pagina->findChild<QWidget*>("PaginaHoraFeliz"), modelo.descuentos(), [] {});
        pulsarCelda(pagina->findChild<FlexGrid*>("msgHoraFelizDiaSemana"), 2, 3);
        auto* editor = pagina->findChild<QLineEdit*>("txtHoraFelizTabla");
        editor->selectAll();
        QTest::keyClicks(editor, tecleado);
        QTest::keyClick(editor, Qt::Key_Return);
        if (!modelo.aplicar())
            return {};
        // VR is read as text and parsed by the program's own number reader; `ok` stays false if it
        // holds no number.
        bool ok = false;
        const double v = NumeroTexto::leer(
            conn().Query("SELECT VR FROM XX0100 WHERE NOMBRE = 'Hora Feliz Dia 2'").Fields(0).toString(), &ok);
        return {ok, v};
    }

    // Builds a whole product, because the price of a day is only stored along with the product it
    // belongs to.
    Lectura precioDia(const QString& tecleado)
    {
        DialogAdProducto d;
        // Stands in for the dialog that would ask for the class.
        d.elegirClasificacion = [](QWidget*) { return QStringList{"1001", "PLATOS"}; };
        d.show();
        d.txtNombreProducto->setText("MANGO");
        QTest::mouseClick(d.findChild<QAbstractButton*>("cmdAceptar"), Qt::LeftButton);
        d.clasificar();
        d.txtPrecio->setText("4000");
        d.ComboNegocio->setEditText("BAR");
        d.editarNivel(1);
        d.txtListaPrecio->selectAll();
        QTest::keyClicks(d.txtListaPrecio, tecleado);
        QTest::keyClick(d.txtListaPrecio, Qt::Key_Return);
        // A refused text leaves the editor open. Returning here means nothing was recorded, so
        // there is nothing to delete either.
        if (d.txtListaPrecio->isVisible())
            return {};
        d.grabar();
        const double v = numero("SELECT Precio2 FROM PRODUCTOS WHERE NombreProducto = 'MANGO'");
        // The product and its supply are removed so that the next entry can use the same name and
        // find only its own price.
        conn().comando("DELETE FROM PRODUCTOS WHERE NombreProducto = 'MANGO'");
        conn().comando("DELETE FROM INSUMOS WHERE nombre = 'MANGO'");
        return {v >= 0, v};
    }

    // The seeded row always has a price, 4000 at first, so a refusal cannot be seen in the
    // database; it shows in the editor staying open.
    Lectura precioConvenio(const QString& tecleado)
    {
        dlgAddListaPrecios d(7);
        d.show();
        d.editarFila(0);
        d.txtValor->selectAll();
        QTest::keyClicks(d.txtValor, tecleado);
        QTest::keyClick(d.txtValor, Qt::Key_Return);
        if (d.txtValor->isVisible())
            return {};
        d.guardar();
        return {true, numero("SELECT Valor FROM ListaPrecios WHERE Documento = '900' AND Codigo = '10019001'")};
    }

    Lectura meta(const QString& tecleado)
    {
        // Without this, a goal stored by the previous entry would pass for this one.
        conn().comando("DELETE FROM Program");
        auto pantalla = std::make_unique<FrmAsigMetas>();
        pantalla->show();
        auto* grid = pantalla->findChild<FlexGrid*>("msgMetas");
        auto* caja = pantalla->findChild<TextValidador*>("txtMeta");
        grid->setRow(1);
        grid->setCol(1);
        // The cell is set by code, which is no click; the signal is emitted by hand to open the
        // editor over it.
        emit grid->Click();
        QTest::keyClicks(caja->TextPrincipal(), tecleado);
        QTest::keyClick(caja->TextPrincipal(), Qt::Key_Return);
        // Read before close(), which hides the box whether or not it took the text.
        const bool tomado = !caja->isVisible();
        pantalla->close();
        const double v =
            numero("SELECT Comision FROM Program WHERE Nombre = 'Meta Asignada' AND Fecha = '2026-12-07'");
        return {tomado && v >= 0, v};
    }

    // A keypad's keys for a typed text: it has digits and "," but no ".", so a person types the
    // thousands without their marks.
    static void pulsarTeclado(xcKeypad* teclado, const QString& tecleado)
    {
        // "20.000" is pressed as 2, 0, 0, 0, 0, and "20,5" as 2, 0, cmdDot, 5.
        for (const QChar c : tecleado) {
            if (c == u'.')
                continue;
            const QString nombre = c == u',' ? QStringLiteral("cmdDot") : QStringLiteral("cmdNum(%1)").arg(c);
            teclado->findChild<QPushButton*>(nombre)->click();
        }
        // This key enters the number, as Return does in the typed box.
        teclado->findChild<QPushButton*>("cmdSign")->click();
    }

    // "Entregar Efectivo": the transfer's amount, stored as a negative Valor.
    Lectura traslado(const QString& tecleado)
    {
        conn().comando("DELETE FROM COMANCYG WHERE Concepto = 'Traslado Efectivo'");
        frmEntregaEfectivo v;
        v.show();
        QTest::mouseClick(v.findChild<QPushButton*>("CheckEntregar"), Qt::LeftButton);
        QTest::keyClicks(v.findChild<TextValidador*>("txtValorTraslado")->TextPrincipal(), tecleado);
        QTest::keyClicks(v.findChild<TextValidador*>("txtDetalleTraslado")->TextPrincipal(), "BANCO");
        QTest::mouseClick(v.findChild<QPushButton*>("CommandGrabarEntrega"), Qt::LeftButton);
        // The sign is turned back, so 20000 handed over, stored as -20000, reads as 20000; -1
        // still means no row.
        const double valor = numero("SELECT -Valor FROM COMANCYG WHERE Concepto = 'Traslado Efectivo'");
        return {valor != -1, valor};
    }

    // The payment panel's "Valor Recibido", typed or on its keypad, for an account it cannot cover.
    Lectura pago(const QString& tecleado, bool enTeclado)
    {
        // Declared before the panel, which keeps using it through the pointer and is therefore
        // destroyed first.
        DialogosPagoFijos dialogos;
        ctlPosPago p(nullptr, &dialogos);
        p.resize(1024, 648);
        p.show();
        CuentaPorCobrar cuenta;
        cuenta.mesa = "5";
        // Far above the largest amount typed, 1500000, so no entry settles the account.
        cuenta.valorCuenta = 5e9;
        p.CargaCuenta(cuenta);
        // Position 0 in MediosPago, cash.
        int efectivo = 0;
        emit p.findChild<MatrizBotones*>("mzMediosPago")->Click(efectivo);
        if (enTeclado) {
            pulsarTeclado(p.findChild<xcKeypad*>("xcKeypadPago"), tecleado);
        } else {
            QTest::keyClicks(p.findChild<QLineEdit*>("TxtPago"), tecleado);
            QTest::keyClick(p.findChild<QLineEdit*>("TxtPago"), Qt::Key_Return);
        }
        // The result is read from the panel's model, not from the database: a refused text adds no
        // payment row.
        const QList<FilaPago>& filas = p.control().modelo().filas();
        return filas.isEmpty() ? Lectura{} : Lectura{true, filas[0].monto};
    }
    // These two fix the way of entry, so that both fit the one-argument signature of the tables.
    Lectura pagoTecleado(const QString& t) { return pago(t, false); }
    Lectura pagoEnTeclado(const QString& t) { return pago(t, true); }

    // "Compras y Gastos": one expense of gas, its Valor.
    Lectura gasto(const QString& tecleado)
    {
        // Only the row of this entry may remain, since the query below does not tell one expense
        // from another.
        conn().comando("DELETE FROM COMANCYG WHERE Concepto = 'Compras y Gastos'");
        FrmCyG v;
        v.show();
        QStringList concepto{"0", "GAS", "513525001", "Unidad", "2"};
        // Emits the choice the search box would make, with the code of the seeded concept, instead
        // of typing a search.
        emit v.findChild<TextSearch*>("txtConcepto")->SelectOption(concepto);
        // One unit, so that the value typed and the total are the same number.
        QTest::keyClicks(v.findChild<TextValidador*>("TxtCantidad")->TextPrincipal(), "1");
        QTest::keyClicks(v.findChild<TextValidador*>("TxtValor")->TextPrincipal(), tecleado);
        QTest::mouseClick(v.findChild<QRadioButton*>("MatOp1_0"), Qt::LeftButton);
        QTest::mouseClick(v.findChild<QPushButton*>("CmdGrabarSeguir"), Qt::LeftButton);
        const double valor = numero("SELECT Valor FROM COMANCYG WHERE Concepto = 'Compras y Gastos'");
        return {valor >= 0, valor};
    }

    // The cash count: how many 50 coins, typed or on the entry's keypad.
    Lectura conteo(const QString& tecleado, bool enTeclado)
    {
        FrmEntregaDCaja f;
        f.show();
        // The picture of the 50 coin; the count typed next belongs to it.
        QTest::mouseClick(f.findChild<QLabel*>("Image1(9)"), Qt::LeftButton);
        auto* caja = f.findChild<QLineEdit*>("Text1");
        if (enTeclado) {
            pulsarTeclado(f.findChild<xcKeypad*>("kpdCantidad"), tecleado);
        } else {
            QTest::keyClicks(caja, tecleado);
            QTest::keyClick(caja, Qt::Key_Return);
        }
        // A count that was refused leaves no line of 50, and the empty reading at the end says so.
        for (const ConteoEfectivo::Linea& l : f.conteo().lineas())
            if (l.pesos == 50)
                return {true, l.cantidad};
        return {};
    }
    Lectura conteoTecleado(const QString& t) { return conteo(t, false); }
    Lectura conteoEnTeclado(const QString& t) { return conteo(t, true); }

    // This grid takes the keys itself, with no editor over the cell, so each character is sent
    // through its KeyPress signal. The result is read from the cell, as the payroll is not saved
    // here.
    Lectura nomina(const QString& tecleado)
    {
        FrmNomina pantalla;
        pantalla.show();
        auto* grid = pantalla.findChild<FlexGrid*>("MSFlexGrid1");
        grid->setRow(1);
        grid->setCol(2);
        for (const QChar c : tecleado) {
            // A named variable, because the signal's argument is handed over as something the
            // receiver may change.
            int codigo = c.unicode();
            emit grid->KeyPress(codigo);
        }
        bool ok = false;
        const double v = NumeroTexto::leer(grid->TextMatrix(1, 2), &ok);
        return {ok, v};
    }

    // Recording lasts for the whole test; whoever checks the messages of one entry clears it
    // before typing.
    MessageRecorder mensajes;
};

// Runs each box with both decimals under the billing mode its row asks for. Boxes that bill whole
// pesos appear twice, once refusing the fraction and once taking it; percentages and fees take it
// in either case.
TEST_P(CajasDecimales, EveryDecimalBoxTakesColombianDecimalsOrRefusesThemWithTheRule)
{
    using Teclear = Lectura (CajasDecimales::*)(const QString&);
    const struct {
        const char* caja;
        Teclear teclear;
        bool decimalesEnFacturacion; // FacturacionDecimales while typing
        bool soloEnteros;            // whole numbers only: decimals are refused
    } cajas[] = {
        {"Convenios: Descuento %", &CajasDecimales::convenio, false, false},
        {"Agregar Producto: precio del lunes, pesos enteros", &CajasDecimales::precioDia, false, true},
        {"Agregar Producto: precio del lunes, con decimales", &CajasDecimales::precioDia, true, false},
        {"Lista de precios: Valor, pesos enteros", &CajasDecimales::precioConvenio, false, true},
        {"Lista de precios: Valor, con decimales", &CajasDecimales::precioConvenio, true, false},
        {"Metas: meta del día, pesos enteros", &CajasDecimales::meta, false, true},
        {"Metas: meta del día, con decimales", &CajasDecimales::meta, true, false},
        {"Nómina: Honorarios", &CajasDecimales::nomina, false, false},
        {"Hora Feliz: Descuento % del día", &CajasDecimales::horaFeliz, false, false},
    };
    const std::pair<const char*, double> decimales[] = {{"0,5", 0.5}, {"11,5", 11.5}};
    for (const auto& c : cajas) {
        for (const auto& [tecleado, valor] : decimales) {
            SCOPED_TRACE(std::string(c.caja) + " <- " + tecleado);
            // Applying the panel reads the settings back into the program's values.
            FacturacionDecimales = c.decimalesEnFacturacion;
            // Set again for every entry, because horaFeliz() applies the panel and may leave other
            // values for the boxes after it.
            NombreEstablecimiento = "ASADERO";
            Regimen = "Simplificado";
            FechaSistemaDia = QDate(2026, 12, 12);
            mensajes.mensajes.clear();
            const Lectura l = (this->*c.teclear)(QString::fromLatin1(tecleado));
            if (!l.tomado && !c.soloEnteros)
                ADD_FAILURE() << mensajes.textos().join(" | ").toStdString();
            // A whole-peso box must refuse with exactly one message, the rule's; a second message
            // or another wording fails.
            if (c.soloEnteros) {
                EXPECT_FALSE(l.tomado);
                EXPECT_EQ(mensajes.textos(),
                          QStringList{QString::fromUtf8("Escriba un número entero, sin decimales")});
            } else {
                EXPECT_TRUE(l.tomado);
                EXPECT_DOUBLE_EQ(l.valor, valor);
                // Taking the number is not enough: it must be taken without a warning.
                for (const auto& m : mensajes.mensajes)
                    EXPECT_NE(m.tipo, "advertencia") << m.texto.toStdString();
            }
        }
    }
}

// The money boxes read thousands as a Colombian writes them, typed key by key or on a keypad, in a
// business billing whole pesos or with decimals: never twenty pesos for "20.000". A text that does
// not say one number for a box without fractions is refused with a message and stores nothing.
TEST_P(CajasDecimales, MoneyBoxesStoreTheThousandsAsWrittenAndRefuseWhatIsNotClear)
{
    using Teclear = Lectura (CajasDecimales::*)(const QString&);
    // The name is more than a label: the ending "en el teclado" is what marks a row as typed on a
    // keypad.
    const std::pair<const char*, Teclear> cajas[] = {
        {"Entregar Efectivo", &CajasDecimales::traslado},
        {"Pago: Valor Recibido tecleado", &CajasDecimales::pagoTecleado},
        {"Pago: Valor Recibido en el teclado", &CajasDecimales::pagoEnTeclado},
        {"Compras y Gastos: Valor", &CajasDecimales::gasto},
        {"Agregar Producto: precio del lunes", &CajasDecimales::precioDia},
        {"Lista de precios: Valor", &CajasDecimales::precioConvenio},
        {"Conteo de efectivo: monedas de 50 tecleadas", &CajasDecimales::conteoTecleado},
        {"Conteo de efectivo: monedas de 50 en el teclado", &CajasDecimales::conteoEnTeclado},
    };
    const std::pair<const char*, double> miles[] = {
        {"20.000", 20000}, {"1.500.000", 1500000}, {"20000", 20000}};
    // Without decimals none of these is one number of pesos: a comma, a "." that groups no thousands.
    const char* dudosos[] = {"20,000", "20.5", "1.50.000", "20,5"};
    for (const auto& [caja, teclear] : cajas) {
        const bool enTeclado = QString::fromLatin1(caja).endsWith("en el teclado");
        // Billing with decimals must not change how thousands are read: "20.000" is 20000 in both
        // modes.
        for (const bool decimales : {false, true}) {
            FacturacionDecimales = decimales;
            for (const auto& [tecleado, valor] : miles) {
                SCOPED_TRACE(std::string(caja) + (decimales ? ", con decimales" : "") + " <- " + tecleado);
                mensajes.mensajes.clear();
                const Lectura l = (this->*teclear)(QString::fromLatin1(tecleado));
                EXPECT_TRUE(l.tomado) << mensajes.textos().join(" | ").toStdString();
                EXPECT_EQ(l.valor, valor);
            }
        }
        // The doubtful texts are tried only in this mode, since "20,5" is a proper amount when
        // decimals are billed.
        FacturacionDecimales = false;
        // Texts with a "." are left out for keypads, as pulsarTeclado() drops it: "20.5" would
        // arrive as 205, a clear number that is rightly taken.
        for (const char* tecleado : dudosos) {
            // The keypad has no "."; what it types of these texts is the comma's.
            if (enTeclado && QString::fromLatin1(tecleado).contains('.'))
                continue;
            SCOPED_TRACE(std::string(caja) + " <- " + tecleado);
            mensajes.mensajes.clear();
            const Lectura l = (this->*teclear)(QString::fromLatin1(tecleado));
            EXPECT_FALSE(l.tomado) << l.valor;
            // A refusal in silence fails too.
            EXPECT_FALSE(mensajes.mensajes.isEmpty());
        }
    }

    // A percentage may be a fraction, written with either mark; its thousands are still thousands.
    for (const auto& [tecleado, valor] : {std::pair{"0,5", 0.5}, {"0.5", 0.5}, {"12,5", 12.5}}) {
        // "0.5" can only be a fraction, as a single digit after the mark groups no thousands;
        // "20.000" below does group them and reads as twenty thousand.
        SCOPED_TRACE(std::string("Convenios <- ") + tecleado);
        const Lectura l = convenio(QString::fromLatin1(tecleado));
        EXPECT_TRUE(l.tomado);
        EXPECT_DOUBLE_EQ(l.valor, valor);
    }
    // Twenty thousand percent is refused.
    mensajes.mensajes.clear();
    // Only the message is checked. The 12,5 stored just above may still be in the table, so the
    // returned reading would say nothing about this entry.
    convenio("20.000");
    const QString superior = "El valor del descuento no puede ser superior al valor de la venta";
    EXPECT_TRUE(mensajes.textos().contains(superior)) << mensajes.textos().join(" | ").toStdString();
}

// The other amounts of pesos typed into the program: prepaid deposits, account payments, reservation
// deposits, returns and the keypad's number box asked for pesos (the tip). Each stores "20.000" as
// twenty thousand, and takes "20,5" only where the business bills with decimals, refusing it
// otherwise with the reason and storing nothing. The number box asked for any number (a quantity)
// keeps its fractions.
TEST_P(CajasDecimales, EveryOtherPesosBoxReadsThousandsAndTakesAFractionOnlyWithDecimalBilling)
{
    // Like Lectura, with the reason for a refusal, which reaches the test by different roads:
    // recorded messages, an output argument or a returned value.
    struct Toma {
        bool tomado = false;
        double valor = 0;
        QString rechazo;
    };
    const auto avisos = [this] { return mensajes.textos().join(" | "); };
    // Calls the model directly, with the text as the box would pass it. The deposit for account
    // 345 is stored as a negative Valor under '01 - 345', so the query turns its sign.
    const auto prepago = [&](const QString& t) {
        conn().comando("DELETE FROM CXPG");
        AbonoPrePagoModelo::Abono abono{"345", 0, "Efectivo", t};
        AbonoPrePagoModelo().grabar(abono);
        const double v = numero("SELECT -Valor FROM CXPG WHERE Concepto = '01 - 345'");
        return Toma{v != -1, v, avisos()};
    };
    // Recorded as a debt to collect, which is stored with a positive Valor, so here the sign is
    // left alone.
    const auto cuenta = [&](const QString& t) {
        conn().comando("DELETE FROM CXPG");
        RegistroCuentaModelo m;
        m.elegirTercero(7, "HOSPITAL");
        m.elegirSigno(RegistroCuentaModelo::Signo::PorCobrar);
        m.elegirForma(RegistroCuentaModelo::Forma::Efectivo);
        m.grabar(t, "prestamo");
        const double v = numero("SELECT Valor FROM CXPG WHERE IdEmpleado = 7");
        return Toma{v != -1, v, avisos()};
    };
    // The text under test goes in as the cash deposit; the other boxes hold values that pass, so a
    // refusal can only come from it.
    const auto reserva = [&](const QString& t) {
        conn().comando("DELETE FROM RESERVAS");
        ReservasModelo m;
        m.limpiar();
        ReservasModelo::Cajas cajas{"ANA", "300", FechaSistemaDia, "20:00:00", "4", "7", "", t, "0", "0"};
        ReservasModelo::Rechazo rechazo;
        m.guardar(cajas, rechazo);
        const double v = numero("SELECT Abono FROM RESERVAS");
        return Toma{v != -1, v, rechazo.texto};
    };
    const auto devolucion = [&](const QString& t) {
        conn().comando("DELETE FROM MOVINVHOY");
        conn().comando("DELETE FROM Correcciones");
        // Invoice 123 sold the item returned (a code of no product on sale: no price) for more than
        // any amount typed here, so only the box's reading decides.
        conn().comando("DELETE FROM Comandas WHERE idFactura = 123");
        // The sale's 1500000 equals the largest amount typed, "1.500.000", so that return still
        // fits the invoice.
        conn().comando("INSERT INTO Comandas (CodigoAB, NombreProducto, Cantidad, Valor, BImp, Concepto, Estado, "
                       "idFactura) VALUES ('1001', 'SOPA', -1, 1500000, 1500000, 'Ventas', 'Cancelado', 123)");
        DevolucionModelo m;
        m.elegirProducto(QStringLiteral("1001"), "SOPA");
        const DevolucionModelo::Entrada e{"SOPA", "1", t, "123"};
        // Checking and recording are separate steps in this model: registrar() is called only when
        // revisar() found nothing to refuse, and a refusal leaves no row in MOVINVHOY.
        const DevolucionModelo::Rechazo r = m.revisar(e);
        if (!r)
            m.registrar(e);
        const double v = numero("SELECT Costo FROM MOVINVHOY WHERE Concepto = 'Devolucion'");
        return Toma{v != -1, v, r.mensaje};
    };
    // Return closes the box when the text is accepted and leaves it open when it is not; the
    // number is then in `cantidad`. The kind passed to Preparar() is the only difference between
    // the tip and the quantity below.
    const auto cajaNumero = [&](int tipo, const QString& t) {
        dglNumberBox caja(0);
        caja.Preparar("Propina", QString(), tipo, 0);
        caja.show();
        auto* txt = caja.findChild<QLineEdit*>("txtCantidad");
        txt->setText(t);
        QTest::keyClick(txt, Qt::Key_Return);
        return Toma{!caja.isVisible(), caja.cantidad, avisos()};
    };
    const auto propina = [&](const QString& t) { return cajaNumero(ModuleMsg::kNumeroPesos, t); };
    const auto cantidad = [&](const QString& t) { return cajaNumero(ModuleMsg::kNumeroLibre, t); };

    const struct {
        const char* caja;
        // The entries are lambdas that capture the fixture, each of its own type, so a
        // std::function is needed to keep them in one table.
        std::function<Toma(const QString&)> teclear;
        bool pesos; // false: any number, fractions always taken
    } cajas[] = {
        {"Abono prepago", prepago, true},
        {"Registro de cuenta: Valor", cuenta, true},
        {"Reservas: abono en efectivo", reserva, true},
        {"Devoluciones: Valor", devolucion, true},
        {"Teclado numérico: propina", propina, true},
        {"Teclado numérico: cantidad", cantidad, false},
    };
    const struct {
        const char* tecleado;
        bool decimales;
        // The expectation for boxes of pesos.
        double valor; // -1: refused
    } casos[] = {
        {"20.000", false, 20000}, {"20.000", true, 20000}, {"1.500.000", false, 1500000},
        {"20,5", false, -1},      {"20,5", true, 20.5},    {"20,000", false, -1},
    };
    for (const auto& [caja, teclear, pesos] : cajas) {
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(caja) + (c.decimales ? ", con decimales" : "") + " <- " + c.tecleado);
            FacturacionDecimales = c.decimales;
            mensajes.mensajes.clear();
            const Toma t = teclear(QString::fromUtf8(c.tecleado));
            // A box for any number never counts as refusing. For the quantity, "20,5" without
            // decimal billing must be taken although its row says -1.
            const bool refusado = pesos && c.valor < 0;
            EXPECT_EQ(t.tomado, !refusado) << t.rechazo.toStdString();
            // Three outcomes: a refusal must give its reason, an amount must match, and a quantity
            // whose row says -1 has only been checked for being taken, since the table holds no
            // value for it.
            if (refusado)
                EXPECT_FALSE(t.rechazo.isEmpty());
            else if (c.valor >= 0)
                EXPECT_DOUBLE_EQ(t.valor, c.valor) << t.rechazo.toStdString();
        }
    }
    FacturacionDecimales = false;
}

// A TEST_P body runs only for the parameters an instantiation gives it; this line supplies them
// for the three tests above.
INSTANCIAR_POR_MOTOR(CajasDecimales);

} // namespace
