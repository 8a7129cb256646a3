#include "foundation/base/NumeroTexto.h"
#include "screens/catalogue/DialogAdProducto.h"
#include "screens/catalogue/dlgAddListaPrecios.h"
#include "screens/settings/PestanasDescuentos.h"
#include "screens/settings/VistaConvenios.h"
#include "screens/settings/VistaDescuentos.h"
#include "screens/users/FrmAsigMetas.h"
#include "screens/users/FrmNomina.h"
#include "settings/PruebaPanel.h"
#include "settings/panel/ModeloConvenios.h"
#include "support/MessageRecorder.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/TextSearch.h"
#include "ui/touch/TextValidador.h"
#include "ui/touch/dlgInputBox.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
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

struct Lectura {
    bool tomado = false;
    double valor = 0;
};

class CajasDecimales : public PruebaPanel
{
protected:
    void SetUp() override
    {
        PruebaPanel::SetUp();
        NombreEstablecimiento = "ASADERO";
        FechaSistemaDia = QDate(2026, 12, 12);
        FacturacionDecimales = false;
        Regimen = "Simplificado";
        conn().comando("INSERT INTO PUAB (Codigo, Nombre) VALUES ('1001', 'PLATOS')");
        conn().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, PrecioUnidad, Categoria, ImpX, Negocio, "
                       "Bloquear, ImpVr) VALUES ('10019001', 'SOPA', 5000, 'PLATOS', 1, 'COCINA', 0, 0)");
        conn().comando("INSERT INTO TERCEROS (idTercero, IdDocumento, nombre, proveedor) VALUES "
                       "(7, '900', 'HOSPITAL', 0)");
        conn().comando("INSERT INTO ListaPrecios (Documento, Nombre, Codigo, Valor) VALUES "
                       "('900', 'HOSPITAL', '10019001', 4000)");
    }
    void TearDown() override
    {
        FacturacionDecimales = false;
        dlgInputBox::vincularRespuesta({});
        PruebaPanel::TearDown();
    }
    double numero(const QString& sql, const QVariantList& p = {})
    {
        Recordset rs = conn().Query(sql, p);
        return rs.Eof() ? -1 : rs.numero(rs.FieldName(0));
    }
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
        std::unique_ptr<QWidget> pagina(PestanasDescuentos::descuentos());
        pagina->resize(1024, 700);
        qobject_cast<QTabWidget*>(pagina.get())->setCurrentIndex(indice);
        pagina->show();
        return pagina;
    }

    Lectura convenio(const QString& tecleado)
    {
        std::unique_ptr<QWidget> pagina = pestanaDescuentos(2);
        ModeloConvenios modelo;
        modelo.cargar();
        new VistaConvenios(pagina->findChild<QWidget*>("PaginaConvenios"), modelo);
        auto* dias = pagina->findChild<FlexGrid*>("msgDtoConvenioDia");
        pulsarCelda(dias, 2, 3);
        auto* editor = pagina->findChild<TextValidador*>("txtDtoConvenio");
        editor->TextPrincipal()->selectAll();
        QTest::keyClicks(editor->TextPrincipal(), tecleado);
        QTest::keyClick(editor->TextPrincipal(), Qt::Key_Return);
        dlgInputBox::vincularRespuesta([](const QString&, const QString&) { return QStringLiteral("prueba"); });
        QTest::mouseClick(pagina->findChild<QPushButton*>("cmdDtoConvenioSumar"), Qt::LeftButton);
        const double vr2 = numero("SELECT Vr2 FROM XX0100 WHERE NOMBRE = 'DtoCD PRUEBA' AND DESCRIPCION = '2'");
        return {vr2 >= 0, vr2};
    }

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
        bool ok = false;
        const double v = NumeroTexto::leer(
            conn().Query("SELECT VR FROM XX0100 WHERE NOMBRE = 'Hora Feliz Dia 2'").Fields(0).toString(), &ok);
        return {ok, v};
    }

    Lectura precioDia(const QString& tecleado)
    {
        DialogAdProducto d;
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
        if (d.txtListaPrecio->isVisible())
            return {};
        d.grabar();
        const double v = numero("SELECT Precio2 FROM PRODUCTOS WHERE NombreProducto = 'MANGO'");
        conn().comando("DELETE FROM PRODUCTOS WHERE NombreProducto = 'MANGO'");
        conn().comando("DELETE FROM INSUMOS WHERE nombre = 'MANGO'");
        return {v >= 0, v};
    }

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
        conn().comando("DELETE FROM Program");
        auto pantalla = std::make_unique<FrmAsigMetas>();
        pantalla->show();
        auto* grid = pantalla->findChild<FlexGrid*>("msgMetas");
        auto* caja = pantalla->findChild<TextValidador*>("txtMeta");
        grid->setRow(1);
        grid->setCol(1);
        emit grid->Click();
        QTest::keyClicks(caja->TextPrincipal(), tecleado);
        QTest::keyClick(caja->TextPrincipal(), Qt::Key_Return);
        const bool tomado = !caja->isVisible();
        pantalla->close();
        const double v =
            numero("SELECT Comision FROM Program WHERE Nombre = 'Meta Asignada' AND Fecha = '2026-12-07'");
        return {tomado && v >= 0, v};
    }

    Lectura nomina(const QString& tecleado)
    {
        FrmNomina pantalla;
        pantalla.show();
        auto* grid = pantalla.findChild<FlexGrid*>("MSFlexGrid1");
        grid->setRow(1);
        grid->setCol(2);
        for (const QChar c : tecleado) {
            int codigo = c.unicode();
            emit grid->KeyPress(codigo);
        }
        bool ok = false;
        const double v = NumeroTexto::leer(grid->TextMatrix(1, 2), &ok);
        return {ok, v};
    }

    MessageRecorder mensajes;
};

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
        {"Agregar Producto: precio del lunes", &CajasDecimales::precioDia, false, false},
        {"Lista de precios: Valor", &CajasDecimales::precioConvenio, false, false},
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
            NombreEstablecimiento = "ASADERO";
            Regimen = "Simplificado";
            FechaSistemaDia = QDate(2026, 12, 12);
            mensajes.mensajes.clear();
            const Lectura l = (this->*c.teclear)(QString::fromLatin1(tecleado));
            if (!l.tomado && !c.soloEnteros)
                ADD_FAILURE() << mensajes.textos().join(" | ").toStdString();
            if (c.soloEnteros) {
                EXPECT_FALSE(l.tomado);
                EXPECT_EQ(mensajes.textos(),
                          QStringList{QString::fromUtf8("Escriba un número entero, sin decimales")});
            } else {
                EXPECT_TRUE(l.tomado);
                EXPECT_DOUBLE_EQ(l.valor, valor);
                for (const auto& m : mensajes.mensajes)
                    EXPECT_NE(m.tipo, "advertencia") << m.texto.toStdString();
            }
        }
    }
}

INSTANCIAR_POR_MOTOR(CajasDecimales);

} // namespace
