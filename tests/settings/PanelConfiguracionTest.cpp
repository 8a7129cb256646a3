/*
 * Checks how the settings panel turns stored texts into controls and controls back into stored
 * texts. Rows are planted with fila, cargado() gives a panel loaded from the table, controls are
 * read or changed by name, and aplicar() stores the result, which valor, cuenta or tabla read
 * back. An Apply writes untouched settings too, so loading and applying can by itself rewrite an
 * old text in its usual form. Steps within a test often build on the rows left by the step before,
 * so their order matters.
 */
#include "foundation/base/Reloj.h"
#include "foundation/db/DatabaseError.h"
#include "parties/DAO_Terceros.h"
#include "settings/PruebaPanel.h"

namespace
{

using PanelConfiguracion = PruebaPanel;

// What an Apply of an untouched panel stores on an empty settings table, where it is not "0".
const QHash<QString, QString> kGuardadoPorDefecto{
    {"Nombre Establecimiento", ""}, {"Actividad Economica", ""}, {"Tipo Identificacion", ""},
    {"Numero Identificacion", ""}, {"Direccion", ""}, {"Telefono 1", ""}, {"Telefono 2", ""},
    {"Nombre Representante Legal", ""}, {"Apellido 1 Representante Legal", ""},
    {"Apellido 2 Representante Legal", ""}, {"Cedula Representante Legal", ""},
    {"Cedula Exp Representante Legal", ""}, {"Resolucion Dian Facturacion", ""},
    {"Resolucion Dian Fecha", ""}, {"Factura Inicial", ""}, {"Factura Final", ""},
    {"Factura Prefijo", ""}, {"Codigo Actividad Economica", ""}, {"Regimen", ""}, {"Servicio", ""},
    {"Propina", "No Aplica"}, {"Redondear Valores", "1"}, {"Imprimir al grabar", "No Aplica"},
    {"Numero Copias Facturas", "1"},
    {"Imprimir Comanda", "Impresora"}, {"Numero Personas Comanda", "1"}, {"Numero De Comandas", ""},
    {"Control Valeras", "No Aplica"},
    {"Actualizar Saldo Entrega", "No Aplica"},
    {"Valor Domicilio", "3000"}, {"Concepto Domicilio", "Domicilio"}, {"Precio0", "Precio Base"},
    {"Precio1", "Precio 1"}, {"Precio2", "Precio 2"}, {"Precio3", "Precio 3"}, {"Precio4", "Precio 4"},
    {"Impuesto1", ""}, {"Impuesto2", ""}, {"Impuesto3", ""}, {"Impuesto4", ""},
    {"Impuesto5", ""}, {"Impuesto6", ""}, {"Impuesto7", ""}, {"Impuesto8", ""},
    {"Digitos Grupo Inv", "1"}, {"Digitos SubGrupo Inv", "1"}, {"Digitos Categoria Inv", "1"},
    {"Digitos SubCategoria Inv", "1"}, {"Digitos Codigo Inv", "4"},
    {"Cortesia1", "CORTESIA"}, {"Cortesia2", "CONSUMO ADMINISTRATIVO"}, {"Cortesia3", "CONSUMO EMPLEADOS"},
    {"Agrupar Productos Cuenta", "No Aplica"}, {"Dato Factura Cliente Nombre", "No Aplica"},
    {"Dato Factura Cliente Direccion", "No Aplica"}, {"Dato Factura Cliente Telefono", "No Aplica"},
    {"Dato Factura Cliente Cedula", "No Aplica"}, {"Dato Factura Empleado Nombre", "No Aplica"},
    {"Dato Factura Empleado Direccion", "No Aplica"}, {"Dato Factura Empleado Telefono", "No Aplica"},
    {"Dato Factura Empleado Cedula", "No Aplica"}, {"Presentacion Productos Cuenta", "Simple"},
    {"Tamaño de Factura", "rollo"}, {"Nombre factura cerrada", "Boleto Fiscal"},
    {"Nombre factura no cerrada", "Pre Boleto Fiscal"}, {"Titulo del Vendedor", "Mesero"},
    {"Imprimir Factura En", ""}, {"Marca Impresora", "Bixolon"}, {"Imprimir Remision En", ""},
    {"Descuento", "No Aplica"}, {"Hora Feliz Rango", "00:00:00**00:00:00"}, {"Hora Feliz Descuento", "00"},
    {"Hora Feliz Aplica A", ""},
};

TEST_P(PanelConfiguracion, EmptyTableShowsDefaultsAndUntouchedApplyStoresThem)
{
    ModeloConfiguracion& m = cargado();
    // Only these boxes start ticked; every other box of the four topics is clear.
    const QStringList marcadas{"chkRedondearValores", "chkImprimecomandaMesa", "chkNumeroPersonasComanda",
                               "OptionImpresionFiscal"};
    // The topics are walked in full, so a box that begins ticked without being in marcadas fails
    // by name.
    for (ModeloTema* tema : m.temas())
        for (const QString& c : tema->controlesCasilla())
            EXPECT_EQ(tema->casilla(c), marcadas.contains(c)) << c.toStdString();
    const std::pair<ModeloTema*, std::pair<const char*, const char*>> textos[] = {
        {&m.establecimiento(), {"txrNumeroCopiasFacturas", "1"}},
        {&m.establecimiento(), {"TxtServicio", ""}},
        {&m.comandas(), {"txtNumcomandas", ""}},
        {&m.domicilios(), {"TextDomicilio", "3000"}},
        {&m.domicilios(), {"TextConceptoDomicio", "Domicilio"}},
        {&m.domicilios(), {"txtPrecio0", "Precio Base"}},
        {&m.domicilios(), {"txtPrecio4", "Precio 4"}},
    };
    for (const auto& [tema, caso] : textos)
        EXPECT_EQ(tema->texto(caso.first), caso.second) << caso.first;
    // The ticket box starts ticked, yet with no stored text the copies stay closed; a later test
    // shows that they open at load when the stored text is exactly Impresora.
    EXPECT_FALSE(m.comandas().habilitado("txtNumcomandas"));
    EXPECT_EQ(m.establecimiento().fechaResolucion(), Reloj::hoy()); // the picker opens on today

    m.aplicar();
    const QHash<QString, QString> guardado = tabla();
    // An untouched Apply writes the whole set of settings, so adding or dropping one changes this
    // number and, where its default is not 0, the table above.
    EXPECT_EQ(guardado.size(), 148);
    // A key absent from the table above is expected to be 0. This pass alone would not notice a
    // listed setting that was never stored, which is why the second loop looks for each listed
    // key.
    for (auto it = guardado.cbegin(); it != guardado.cend(); ++it)
        EXPECT_EQ(it.value(), kGuardadoPorDefecto.value(it.key(), "0")) << it.key().toStdString();
    for (auto it = kGuardadoPorDefecto.cbegin(); it != kGuardadoPorDefecto.cend(); ++it)
        EXPECT_TRUE(guardado.contains(it.key())) << it.key().toStdString();
}

TEST_P(PanelConfiguracion, StoredTextsLoadThroughTheirEncodingsAndRules)
{
    struct Caso {
        const char* clave;
        const char* guardado;
        const char* control;
        bool marcada;
        const char* reescrito; // what an untouched Apply stores
    };
    // The stored text is interpreted and then written in its usual form. 01 ticks its box and
    // returns as 1, while aplica, in lower case, leaves its box clear and returns as No Aplica; No
    // ticks the persons box and becomes 1.
    const Caso casos[] = {
        {"Control Valeras", "1", "CheckControlValeras", false, "No Aplica"},
        {"Numero Personas Comanda", "No", "chkNumeroPersonasComanda", true, "1"},
        {"Redondear Valores", "0", "chkRedondearValores", false, "0"},
        {"Actualizar Saldo Entrega", "1", "chkActualizarSaldoEntrega", false, "No Aplica"},
        {"Activar envio de mensajes", "01", "chkMensajes", true, "1"},
        {"Imprimir Comanda", "Pantalla", "chkImprimecomandaMesa", false, "Pantalla"},
        {"Propina", "aplica", "chkPropina", false, "No Aplica"},
        {"Email Creditos", "1", "ChkEmailCreditos", true, "1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.clave);
        conn().comando("DELETE FROM XX0100");
        fila(c.clave, c.guardado);
        ModeloConfiguracion& m = cargado();
        // The box is searched for in the topics by name; without this flag a misspelt control
        // would skip the check and pass.
        bool visto = false;
        for (ModeloTema* tema : m.temas()) {
            if (tema->controlesCasilla().contains(c.control)) {
                EXPECT_EQ(tema->casilla(c.control), c.marcada);
                visto = true;
            }
        }
        EXPECT_TRUE(visto);
        m.aplicar();
        EXPECT_EQ(valor(c.clave), c.reescrito);
    }
}

TEST_P(PanelConfiguracion, AServicePercentageAboveTheBillOrNotWholeRefusesApply)
{
    // The empty refusal marks an accepted value, and 100 is the highest one allowed. It has to
    // come first, because the later cases check that its stored value survives them.
    const struct {
        const char* servicio;
        const char* rechazo;
    } casos[] = {{"100", ""},
                 {"150", "Porcentaje Servicio: El valor supera el máximo permitido (100)"},
                 {"8,5", "Porcentaje Servicio: Escriba un número entero, sin decimales"},
                 {"-5", "Porcentaje Servicio: El valor no puede ser negativo"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.servicio);
        ModeloConfiguracion& m = cargado();
        m.establecimiento().escribir("TxtServicio", QString::fromLatin1(c.servicio));
        EXPECT_EQ(m.validar(), QString::fromUtf8(c.rechazo));
        EXPECT_EQ(m.aplicar(), QString::fromUtf8(c.rechazo).isEmpty());
        EXPECT_EQ(valor("Servicio"), "100"); // only the first, accepted, is stored
    }
}

TEST_P(PanelConfiguracion, ClickRulesAsTheUserAndTheLoadRunThem)
{
    // Tips: the 5%/10% option brings tips and a 10 % service; dropping tips sets 0.
    TemaEstablecimiento& e = cargado().establecimiento();
    e.marcar("chkOpcionPropina5y10", true);
    EXPECT_TRUE(e.casilla("chkPropina"));
    EXPECT_EQ(e.texto("TxtServicio"), "10");
    e.marcar("chkPropina", false);
    EXPECT_EQ(e.texto("TxtServicio"), "0");
    e.marcar("chkOpcionPropina5y10", false);
    EXPECT_FALSE(e.casilla("chkPropina"));

    // The load runs the tip rules before it shows the stored service percentage.
    fila("Opcion Propina 5% y 10%", "1");
    fila("Servicio", "8");
    TemaEstablecimiento& e2 = cargado().establecimiento();
    EXPECT_TRUE(e2.casilla("chkPropina"));
    // The tip rule would have set 10; the 8 shows that the stored value was placed after it.
    EXPECT_EQ(e2.texto("TxtServicio"), "8");

    // A stored tax section turns its sales section on at load, and both are stored on.
    fila("Imprimir Consolidado Cierre Categorias", "0");
    fila("Imprimir Consolidado Cierre Categorias Impuestos", "1");
    ModeloConfiguracion& m = cargado();
    EXPECT_TRUE(m.cajaCierre().casilla("chkImprimeCierreImpuestosCategorias"));
    EXPECT_TRUE(m.cajaCierre().casilla("chkImprimeCierreVentasCategorias"));
    m.aplicar();
    EXPECT_EQ(valor("Imprimir Consolidado Cierre Categorias"), "1");
    EXPECT_EQ(valor("Imprimir Consolidado Cierre Categorias Impuestos"), "1");

    // Clearing a sales section clears its dependents; ticking it again leaves them clear. The master
    // box does not touch the sections.
    TemaCajaCierre& cc = cargado().cajaCierre();
    cc.marcar("chkImprimeCierreDescuentosNegocio", true);
    cc.marcar("chkImprimeCierreImpuestosNegocio", true);
    // The test did not tick the sales box itself: ticking a dependent section turned it on.
    EXPECT_TRUE(cc.casilla("chkImprimeCierreVentasNegocio"));
    cc.marcar("chkImprimeCierre", true);
    cc.marcar("chkImprimeCierre", false);
    EXPECT_TRUE(cc.casilla("chkImprimeCierreImpuestosNegocio"));
    cc.marcar("chkImprimeCierreVentasNegocio", false);
    cc.marcar("chkImprimeCierreVentasNegocio", true);
    EXPECT_FALSE(cc.casilla("chkImprimeCierreDescuentosNegocio"));
    EXPECT_FALSE(cc.casilla("chkImprimeCierreImpuestosNegocio"));
}

TEST_P(PanelConfiguracion, KitchenTicketCopiesFollowThePrinterChoice)
{
    struct Caso {
        const char* imprimir;
        bool marcada;
        bool habilitada;
    };
    // The third case ticks the box but keeps the copies closed: the copies need the exact text
    // Impresora, while the box also accepts the lower-case spelling. Pantalla gives neither.
    const Caso casos[] = {{"Impresora", true, true}, {"Pantalla", false, false}, {"impresora", true, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.imprimir);
        conn().comando("DELETE FROM XX0100");
        fila("Imprimir Comanda", c.imprimir);
        TemaComandas& t = cargado().comandas();
        EXPECT_EQ(t.casilla("chkImprimecomandaMesa"), c.marcada);
        EXPECT_EQ(t.habilitado("txtNumcomandas"), c.habilitada);
        // Two clicks bring the box back ticked with the copies open.
        t.marcar("chkImprimecomandaMesa", !c.marcada);
        // For a box that starts ticked the pair is a clear and a tick. With Pantalla the first
        // call already ticks it and this one repeats the value, which must leave the copies open.
        t.marcar("chkImprimecomandaMesa", true);
        EXPECT_TRUE(t.habilitado("txtNumcomandas"));
    }

    // The text 0 is replaced by 1. 00 is kept as typed, so the rule compares characters and not
    // the number, and an empty text stays empty.
    const std::pair<const char*, const char*> copias[] = {{"0", "1"}, {"00", "00"}, {"", ""}, {"3", "3"}};
    for (const auto& [escrito, guardado] : copias) {
        ModeloConfiguracion& m = cargado();
        m.comandas().escribir("txtNumcomandas", escrito);
        m.aplicar();
        EXPECT_EQ(valor("Numero De Comandas"), guardado) << escrito;
        // The replaced text is also put back in the control, so the panel shows what was stored.
        EXPECT_EQ(m.comandas().texto("txtNumcomandas"), guardado) << escrito;
    }
}

TEST_P(PanelConfiguracion, NumbersDatesAndNamesFallBackWhereTheyCannotBeShown)
{
    // The first four rows hold something their controls do not show: words where a number belongs,
    // an empty concept and a date of 8 characters. The fifth holds a usable name, which must come
    // through unchanged.
    fila("Numero Copias Facturas", "dos");
    fila("Valor Domicilio", "tres mil");
    fila("Concepto Domicilio", "");
    fila("Resolucion Dian Fecha", "1/1/2024");
    fila("Precio2", "Mayorista");
    ModeloConfiguracion& m = cargado();
    EXPECT_EQ(m.establecimiento().texto("txrNumeroCopiasFacturas"), "1");
    EXPECT_EQ(m.domicilios().texto("TextDomicilio"), "3000");
    EXPECT_EQ(m.domicilios().texto("TextConceptoDomicio"), "Domicilio");
    EXPECT_EQ(m.establecimiento().fechaResolucion(), Reloj::hoy()); // under 9 characters
    EXPECT_EQ(m.domicilios().texto("txtPrecio2"), "Mayorista");

    // Letters typed for the copies are stored as "1"; a delivery charge is pesos: a text that is no
    // amount, or "3,000", is refused with its reason and nothing is stored, while "3.500" is stored in
    // the settings' one form; an emptied price name is stored empty and shown by its default next time.
    m.establecimiento().escribir("txrNumeroCopiasFacturas", "abc");
    for (const char* malo : {"gratis", "3,000"}) {
        m.domicilios().escribir("TextDomicilio", QString::fromLatin1(malo));
        EXPECT_FALSE(m.aplicar()) << malo;
        EXPECT_EQ(valor("Valor Domicilio"), "tres mil") << malo;
    }
    m.domicilios().escribir("TextDomicilio", "3.500");
    m.domicilios().escribir("txtPrecio2", "");
    m.establecimiento().setFechaResolucion(QDate(2025, 3, 7));
    m.aplicar();
    EXPECT_EQ(valor("Numero Copias Facturas"), "1");
    // 3.500 is read as three thousand five hundred, the dot grouping thousands, and is stored
    // without it.
    EXPECT_EQ(valor("Valor Domicilio"), "3500");
    EXPECT_EQ(valor("Precio2"), "");
    EXPECT_EQ(valor("Resolucion Dian Fecha"), "07/03/2025");
    EXPECT_EQ(cargado().domicilios().texto("txtPrecio2"), "Precio 2");

    // Dates: the stored form, ISO, and a text the picker cannot show, which is kept unless changed.
    const std::pair<const char*, QDate> fechas[] = {{"15/03/2024", QDate(2024, 3, 15)},
                                                    {"2024-03-15", QDate(2024, 3, 15)},
                                                    {"2024-03-15T00:00:00", QDate(2024, 3, 15)},
                                                    {"no es una fecha", Reloj::hoy()}};
    for (const auto& [texto, fecha] : fechas)
        EXPECT_EQ(TemaEstablecimiento::leerFecha(texto), fecha) << texto;
    // This UPDATE relies on the row that the Apply above stored; without it nothing would change.
    // The text is put in by SQL because setFechaResolucion takes a date and cannot carry such a
    // text.
    conn().comando("UPDATE XX0100 SET DESCRIPCION = 'no es una fecha' WHERE NOMBRE = 'Resolucion Dian Fecha'");
    cargado().aplicar();
    // The picker shows today for this text, but as the date was not changed the Apply keeps the
    // old text.
    EXPECT_EQ(valor("Resolucion Dian Fecha"), "no es una fecha");

    // No date stored: none is invented, unless a resolution number is typed beside the date shown,
    // which is then the date its invoices print.
    conn().comando("UPDATE XX0100 SET DESCRIPCION = '' WHERE NOMBRE = 'Resolucion Dian Fecha'");
    cargado().aplicar();
    EXPECT_EQ(valor("Resolucion Dian Fecha"), "");
    ModeloConfiguracion& conNumero = cargado();
    conNumero.establecimiento().escribir("TextResolucionDianFacturacion", "18764000000001");
    conNumero.aplicar();
    // The picker was not touched; the typed resolution number alone makes the Apply store the date
    // shown. The expected text is built from Reloj::hoy() because it moves with the clock.
    EXPECT_EQ(valor("Resolucion Dian Fecha"), TemaEstablecimiento::escribirFecha(Reloj::hoy()));
}

TEST_P(PanelConfiguracion, PriceNamesComeFromTheTableNotFromThisStation)
{
    fila("Precio1", "Mayorista");
    // The station's global list is filled with other names; none may show up, even for Precio0 and
    // Precio2, which have no row and fall back to their defaults.
    NombresPrecios = QStringList{"Base vieja", "Viejo 1", "Viejo 2", "", ""};
    ModeloConfiguracion& m = cargado();
    EXPECT_EQ(m.domicilios().texto("txtPrecio0"), "Precio Base");
    EXPECT_EQ(m.domicilios().texto("txtPrecio1"), "Mayorista");
    EXPECT_EQ(m.domicilios().texto("txtPrecio2"), "Precio 2");
}

TEST_P(PanelConfiguracion, CourtesyConceptsAreRewrittenWholeInUpperCase)
{
    ModeloConfiguracion& m = cargado();
    // The defaults are shown in mixed case, while an untouched Apply stores them in capitals, so
    // this text changes at the first save.
    EXPECT_EQ(m.cortesias().concepto(1), "Cortesia");
    EXPECT_EQ(m.cortesias().concepto(3), "Consumo Empleados");
    EXPECT_EQ(m.cortesias().concepto(4), "");

    // A concept typed in row 5 alone is stored under 5 and shown in row 1 next time.
    for (int fila = 1; fila <= 7; ++fila)
        m.cortesias().setConcepto(fila, "");
    // The loop emptied rows 1 to 7 first, so the defaults shown are not saved beside this concept
    // and the count below is 1.
    m.cortesias().setConcepto(5, "Cumpleaños");
    m.aplicar();
    EXPECT_EQ(valor("Cortesia5"), "CUMPLEAÑOS");
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM XX0100 WHERE NOMBRE LIKE 'Cortesia%'"), 1);
    ModeloConfiguracion& otra = cargado();
    EXPECT_EQ(otra.cortesias().concepto(1), "CUMPLEAÑOS");

    // Emptying every row deletes every concept; the defaults come back.
    otra.cortesias().setConcepto(1, "");
    otra.aplicar();
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM XX0100 WHERE NOMBRE LIKE 'Cortesia%'"), 0);
    // No concept row is left, which the load treats like a table that never had any, so row 2
    // shows its default again.
    EXPECT_EQ(cargado().cortesias().concepto(2), "Consumo Administrativo");
}

} // namespace

// PanelConfiguracion is an alias of PruebaPanel, so these tests run on the shared fixture itself,
// with no helpers of their own.
INSTANCIAR_POR_MOTOR(PanelConfiguracion);
