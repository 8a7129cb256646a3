/*
 * Lays out the pages of the settings panel and adds them, in a fixed order, to the tab control it
 * is given. Each page function builds its widgets, mostly with the shared ControlesPanel helpers,
 * gives them object names and returns the finished page; construir() calls them all and takes two
 * more pages from other builders. No signal is connected and no stored value is read here. The
 * dialog finds pages and controls afterwards by object name, so a name changed here must change
 * wherever it is looked up.
 */
#include "screens/settings/PestanasConfiguracion.h"

#include "screens/settings/ControlesPanel.h"
#include "screens/settings/PestanasDescuentos.h"
#include "screens/settings/PestanasEstructura.h"
#include "settings/panel/TemaDomicilios.h"
#include "settings/panel/TemaImpresoras.h"
#include "settings/panel/TemaImpuestos.h"
#include "ui/grid/FlexGrid.h"
#include "ui/touch/EstiloTactil.h"
#include "ui/touch/SelectorFecha.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace
{

using namespace ControlesPanel;

// Appends one captioned text box per pair at the end of the form, so a page can call it more than
// once and put other rows in between, as facturacion() does with the date. The first string of a
// pair is the object name and the second the caption. Both are read as UTF-8, which the accented
// captions need.
void textos(QFormLayout* f, std::initializer_list<std::pair<const char*, const char*>> filas)
{
    for (const auto& [nombre, etiqueta] : filas)
        f->addRow(QString::fromUtf8(etiqueta), caja(QString::fromUtf8(nombre)));
}

// The branch of this establishment and the requests to the central server.
QGroupBox* sucursalYServidor()
{
    QFormLayout* f = formulario();
    textos(f, {{"txtNombreSucursal", "Nombre de la sucursal"}, {"txtCodigoSucursal", "Codigo de la sucursal"}});
    auto* v = new QVBoxLayout;
    v->addLayout(f);
    // std::pair{...} turns both literals into const char*, so the five elements have one type and
    // the braced list can be looped over. The buttons appear in this order and do nothing until
    // other code connects them by name.
    for (const auto& [nombre, caption] : {std::pair{"cmdRegistrarSucursal", "Registrar Sucursal"},
                                          std::pair{"cmdSolicitarSucursales", "Solicitar Sucursales"},
                                          std::pair{"cmdSubirCatalogo", "Subir Catalogo"},
                                          std::pair{"cmdActualizacionServidor", "Actualizacion Servidor"},
                                          std::pair{"cmdProbarConexion", "Probar Conexion"}})
        v->addWidget(boton(nombre, caption));
    return marco(QStringLiteral("Sucursal y servidor central"), v, "FrameSucursal");
}

// Two columns: the establishment and its legal representative on the left, the branch and central
// server group on the right.
QWidget* informacionGeneral()
{
    QFormLayout* f = formulario();
    textos(f, {{"TextNombreEstablecimiento", "Nombre del Establecimiento"},
               {"TextActividadEconomica", "Actividad Economica"},
               {"TextTipoIdentificacion", "Tipo de Identificación"},
               {"TextNumeroIdentificacion", "Numero de Identificacion"},
               {"TextDireccion", "Direccion"},
               {"TextTelefono1", "Telefono 1"},
               {"TextTelefono2", "Telefono 2"},
               {"TextNombreRepresentanteLegal", "Nombre de Representane Legal"},
               {"TextApellido1", "Apellido 1 Representante Legal"},
               {"TextApellido2", "Apellido 2 Representante Legal"},
               {"TextCedula", "Cedula Representante Legal"},
               {"TextCiudadCedula", "Ciudad de Expedicion"}});
    auto* h = new QHBoxLayout;
    // The stretch factors 3 and 2 share the width: of 900 pixels the form gets about 540 and the
    // right column 360, as long as the minimum widths allow it.
    h->addLayout(f, 3);
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(sucursalYServidor());
    // Takes the spare height, so the group keeps its natural size at the top instead of being
    // stretched.
    derecha->addStretch();
    h->addLayout(derecha, 2);
    auto* p = pagina(h);
    // The dialog looks this name up to hand the page to VistaServidor.
    p->setObjectName(QStringLiteral("PaginaInformacionGeneral"));
    return p;
}

// The form on the left is filled in three steps, text boxes, date, then more text boxes, because
// rows appear in the order they are added.
QWidget* facturacion()
{
    QFormLayout* f = formulario();
    textos(f, {{"TextResolucionDianFacturacion", "Resolucion DIAN Facturación"}});
    auto* fecha = new QDateEdit;
    prepararFecha(fecha);
    // The dialog binds this control by name on its own, apart from the text controls, because its
    // value is a date and not a string.
    fecha->setObjectName(QStringLiteral("DTPFechaResolucion"));
    // The day comes first: 5 March 2024 shows as 05/03/2024.
    fecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    fecha->setCalendarPopup(true);
    fecha->setMinimumHeight(kAlto);
    f->addRow(QStringLiteral("Fecha de Resolucion"), fecha);
    textos(f, {{"TextFacturaInicial", "Factura Inicial"},
               {"TextFacturaFinal", "Factura Final"},
               {"TextPrefijoFactura", "Prefijo de Factura"},
               {"TextCodigoActividad", "Codigo de Actividad Economica"}});
    // Two regimes to choose from: a touch on it opens its list, never a keyboard.
    auto* regimen = new QComboBox;
    // A combo box is not editable unless told so, and refrescar() relies on that: it selects a row
    // here instead of writing text, and adds a row for a stored value that is neither of the two.
    regimen->setObjectName(QStringLiteral("ComboRegimen"));
    regimen->addItems({QStringLiteral("Comun"), QStringLiteral("Simplificado")});
    regimen->setMinimumHeight(kAlto);
    f->addRow(QStringLiteral("Regimen"), regimen);

    // The percentage box sits between its caption and a "%" label, and the final stretch keeps the
    // three together on the left.
    auto* servicio = new QHBoxLayout;
    servicio->addWidget(new QLabel(QStringLiteral("Porcentaje Servicio")));
    QLineEdit* txtServicio = caja(QStringLiteral("TxtServicio"));
    txtServicio->setMaximumWidth(80);
    servicio->addWidget(txtServicio);
    servicio->addWidget(new QLabel(QStringLiteral("%")));
    servicio->addStretch();
    QVBoxLayout* propinas =
        columna({casilla("chkPropina", "Permite Cobro de Propina"),
                 casilla("chkOpcionPropina5y10", "Opcion Propina 5% y 10%"),
                 casilla("chkPropinaAntesImprimir", "Preguntar propina antes de imprimir cuenta"),
                 casilla("chkPropinaMostrador", "Cobrar propina en mostrador")});
    // columna() takes widgets only, so this row, which is a layout, is added afterwards and ends
    // up below the four check boxes.
    propinas->addLayout(servicio);

    // marco() returns a widget, which lets a whole framed group stand in the column beside plain
    // check boxes.
    QVBoxLayout* derecha =
        columna({marco(QStringLiteral("Manejo de Propina en la factura"), propinas),
                 casilla("chkAbrirCajonPorPagoEfectivo", "Abrir cajon monedero al grabar pago efectivo"),
                 casilla("chkClaveAdicional", "Clave adicional para el ingreso"),
                 casilla("chkAsignarClienteTodasCuentas", "Asignar cliente a todas las cuentas")});
    derecha->addStretch();
    auto* h = new QHBoxLayout;
    auto* izquierda = new QVBoxLayout;
    izquierda->addLayout(f);
    // Keeps the form rows together at the top when the right column is taller.
    izquierda->addStretch();
    h->addLayout(izquierda, 1);
    h->addLayout(derecha, 1);
    return pagina(h);
}

// A grid with the title in row 0, the check boxes from row 1 down in two columns, and the number
// of copies in the row below them.
QWidget* comandas()
{
    auto* g = new QGridLayout;
    auto* titulo = new QLabel(QStringLiteral("Modo de Comandar"));
    QFont negrita = titulo->font();
    negrita.setBold(true);
    titulo->setFont(negrita);
    g->addWidget(titulo, 0, 0, 1, 2);
    // The position in this array decides the place in the grid, so inserting an entry moves all
    // those after it. The first string must match the control name the topic model uses.
    const std::pair<const char*, const char*> casillas[] = {
        {"chkComandaMesasVariables", "Comandas por mesas variables"},
        {"chkMedioPagoPreCuenta", "Preguntar medio de pago al imprimir la cuenta"},
        {"chkComandaSoloMostrador", "Comanda solo mostrador"},
        {"chkImprimecomandaMesa", "Imprimir Comanda Mesa"},
        {"chKImprimecomandaMostrador", "Imprimir Comanda Mostrador"},
        {"CheckControlValeras", "Habilitar control de valeras"},
        {"CheckAsignarVentas", "Asignar ventas seleccionando empleado a la mesa"},
        {"chkAsignaVentaMostrador", "Asignar ventas seleccionando empleado mostrador"},
        {"chkAsignaRecomendador", "Asignar ventas seleccionando quien recomenda"},
        {"chkNumeroPersonasComanda", "Preguntar el numero de personas al abrir una nueva mesa"},
        {"CheckAgruparProductosComanda", "Agrupar productos en la toma del pedido"},
        {"chkFacturacionDecimales", "Decimales en la facturacion"},
        {"chkComandaCodigos", "Comanda por codigos"},
        {"chkPreferencias", "Asiganar preferencias asignadas al producto"},
        {"chkValeAnulacionComandas", "Imprimir vale de anulación "},
        {"chkDespacharComandasSinValidacion", "Sacar productos pendientes sin validacion"},
        {"chkRedondearValores", "Redondear valores"},
        {"chkImprimeTurno", "Facturacion por turnos"},
        {"chkFacturacionLocalizador", "Facturacion por localizador"},
    };
    // Check boxes per column. The 19 entries fill the first column with ten and the second with
    // nine; a 21st entry would open a third column, while the title and the copies row span only
    // two.
    constexpr int kFilas = 10;
    int i = 0;
    for (const auto& [nombre, caption] : casillas) {
        // Fills downwards, then across: i = 9 goes to row 10 of column 0, i = 10 to row 1 of
        // column 1, and i = 18 to row 9 of column 1. The added 1 leaves row 0 to the title.
        g->addWidget(casilla(nombre, caption), 1 + i % kFilas, i / kFilas);
        ++i;
    }
    auto* copias = new QHBoxLayout;
    copias->addWidget(new QLabel(QStringLiteral("Cuantas comandas desea imprimir?")));
    QLineEdit* numero = caja(QStringLiteral("txtNumcomandas"));
    numero->setMaximumWidth(80);
    copias->addWidget(numero);
    copias->addStretch();
    // Row 11, just under the longest column; it follows kFilas, so changing the rows per column
    // keeps it below the boxes.
    g->addLayout(copias, 1 + kFilas, 0, 1, 2);
    return pagina(g);
}

// Price level names on the left, and on the right the number of digits in each part of an
// ingredient's code.
QWidget* productos()
{
    QFormLayout* f = formulario();
    // Both the count and the control names come from TemaDomicilios, so the page has a box for
    // each level that topic counts. Level 0 is "Nombre Precio Base"; level 1 is "Nombre Precio 1",
    // so the number shown is the index itself.
    for (int i = 0; i < TemaDomicilios::kNivelesPrecio; ++i) {
        const QString etiqueta =
            i == 0 ? QStringLiteral("Nombre Precio Base") : QStringLiteral("Nombre Precio %1").arg(i);
        f->addRow(etiqueta, caja(TemaDomicilios::controlPrecio(i)));
    }
    QFormLayout* digitos = formulario();
    const std::pair<const char*, const char*> cajas[] = {{"txtDigitosGrupoInv", "Grupo"},
                                                         {"txtDigitosSubGrupoInv", "Sub Grupo"},
                                                         {"txtDigitosCategoriaInv", "Categoria"},
                                                         {"txtDigitosSubCategoriaInv", "Sub Categoria"},
                                                         {"txtDigitosCodigoInv", "Codigo"}};
    // These boxes are made one by one and not through textos() because each is narrowed to fit a
    // short number.
    for (const auto& [nombre, etiqueta] : cajas) {
        QLineEdit* c = caja(QString::fromLatin1(nombre));
        c->setMaximumWidth(80);
        digitos->addRow(QString::fromLatin1(etiqueta), c);
    }
    auto* h = new QHBoxLayout;
    h->addLayout(f, 2);
    h->addWidget(marco(QStringLiteral("Insumos digitos"), digitos, "frmInsumos"), 1);
    return pagina(h);
}

// Left, what the general consolidated report includes; right, what is printed at closing and the
// remaining cash options.
QWidget* cajaYCierre()
{
    QVBoxLayout* consolidado = columna({
        casilla("chkImprimeCierreProductos", "Lista de productos "),
        casilla("chkImprimeCierreVentasCategorias", "Ventas por categorias"),
        casilla("chkImprimeCierreDescuentosCategoria", "Descuentos por Categoria"),
        casilla("chkImprimeCierreImpuestosCategorias", "Impuestos por Categoria"),
        casilla("chkImprimeCierreVentasNegocio", "Ventas por area de preparacion"),
        casilla("chkImprimeCierreDescuentosNegocio", "Descuentos por Area de Preparacion"),
        casilla("chkImprimeCierreImpuestosNegocio", "Impuestos por Area de Preparacion"),
        casilla("chkImprimeComprasProveedores", "Lista Compras Proveedores"),
        casilla("chkImprimeCierreComprasGastos", "Lista de compras y gastos"),
        casilla("chkImprimeCierreTerceros", "Pagos a Terceros"),
        casilla("chkImprimeCierreMediosPago", "Lista de medios de pago"),
        casilla("chkImprimeCierreTraslados", "Traslados Efectivo"),
        casilla("chkImprimeCierreMesa", "Ventas mostrador, mesa o domicilio"),
    });
    // Thirteen boxes of at least 34 pixels already need 442 pixels of height. Without spacing, the
    // twelve gaps between them add nothing to that.
    consolidado->setSpacing(0);
    QVBoxLayout* alCierre = columna({
        casilla("CheckImprimeCuadreCaja", "Cuadre de Caja"),
        casilla("CheckImprimeVentasLinea", "Ventas por linea"),
        casilla("chkAgrupaVentasLinea", "Agrupar por categoria"),
        casilla("chkImprimeRelacionFacturas", "Relacion de facturas"),
        casilla("CheckAgrupacionReporteFacturasMesa", "Agrupar por area de trabajo"),
        casilla("chkImprimirVentaAcompanamientos", "Ventas con acompañamientos"),
    });
    // The braced list mixes check boxes with framed groups, and they stack in the order written.
    // The frames here take no object name, so code cannot find them by one as it can
    // "frmConsolidadoCaja".
    QVBoxLayout* derecha = columna({
        casilla("CheckImprimeCierrePublico", "Informacion de cierre publica"),
        casilla("chkImprimeCierre", "Imprimir Consolidado General"),
        marco(QString::fromUtf8("Información que se imprime al Cierre"), alCierre),
        marco(QStringLiteral("Opciones de entrega de caja"),
              columna({casilla("chkActualizarSaldoEntrega",
                               "Actualizar el valor del saldo de caja con la primera entrega")})),
        casilla("chkLiquidarComisionCierre", "Liquidar comisiones al cierre"),
        casilla("chkJustificacionReversiones", "Justificar las reversiones"),
        casilla("chkCierreParcial", "Cierre parcial"),
    });
    derecha->addStretch();
    auto* h = new QHBoxLayout;
    h->addWidget(marco(QStringLiteral("Datos del consolidado general"), consolidado, "frmConsolidadoCaja"),
                 1);
    h->addLayout(derecha, 1);
    return pagina(h);
}

// Returns a tab control of its own instead of a page: one inner tab for the invoice printer and
// one for the order printers.
QWidget* impresoras()
{
    auto* t = new QTabWidget;
    // The dialog uses this name to go back to the first inner tab when it is shown.
    t->setObjectName(QStringLiteral("SSTab2"));
    QVBoxLayout* factura =
        columna({casilla("CheckImprimirGe", "Imprimir factura al cerrarla cuenta"),
                 casilla("chkPreguntarCopiaFactura", "Preguntar copia de factura al cerrar la cuenta")});
    auto* copias = new QHBoxLayout;
    copias->addWidget(new QLabel(QString::fromUtf8("N° Copias Factura")));
    QLineEdit* numero = caja(QStringLiteral("txrNumeroCopiasFacturas"));
    numero->setMaximumWidth(80);
    copias->addWidget(numero);
    copias->addStretch();
    // The column grows step by step from here: layouts and widgets alternate, so each is added in
    // the order it should appear.
    factura->addLayout(copias);
    factura->addWidget(casilla("chkImprimirReciboPago", "Imprimir Recibo de pago al cerrar la cuenta"));
    auto* mensajes = new QHBoxLayout;
    mensajes->addWidget(casilla("chkMensajes", ""));
    mensajes->addWidget(new QLabel(QStringLiteral("Activar el Envio de Mensajes a Impresoras.")));
    mensajes->addStretch();
    factura->addLayout(mensajes);
    QFormLayout* destinos = formulario();
    // Each entry holds the object name, the caption and the choices, which come from
    // TemaImpresoras. The QStringList is the reason for a tuple here, where other lists use pairs.
    const std::tuple<const char*, const char*, QStringList> combos[] = {
        {"ComboImprFact", "Enviar Impresion de Facturas a", TemaImpresoras::opcionesImpresora()},
        {"cboMarcaImpresora", "Marca", TemaImpresoras::marcas()},
        {"CmbImprRemision", "Enviar Impresion de Remision a", TemaImpresoras::destinosRemision()},
    };
    for (const auto& [nombre, etiqueta, opciones] : combos) {
        auto* c = new QComboBox;
        c->setObjectName(QString::fromLatin1(nombre));
        // An editable box can hold a printer name that is not in the list. refrescar() then writes
        // the stored text as it is, and each change of the text goes to the topic.
        c->setEditable(true);
        c->addItems(opciones);
        c->setMinimumHeight(kAlto);
        destinos->addRow(QString::fromLatin1(etiqueta), c);
    }
    factura->addLayout(destinos);
    t->addTab(pagina(factura), QString::fromUtf8("Impresora de facturación"));

    // Inside this function the local name hides the comandas() page builder. The page is a plain
    // widget made first, because the floating picker needs it as parent before the layout exists.
    auto* comandas = new QWidget;
    comandas->setObjectName(QStringLiteral("PaginaImpresorasComandas"));
    auto* rejilla = new FlexGrid;
    rejilla->setObjectName(QStringLiteral("TablaAsignacionImpresoras"));
    rejilla->setMinimumSize(420, 300);
    // The printer picker floats over the cell being edited, outside the layout.
    auto* selector = new QComboBox(comandas);
    selector->setObjectName(QStringLiteral("cboImpres"));
    selector->addItems(TemaImpresoras::opcionesImpresora());
    selector->setMinimumHeight(kAlto);
    // A child outside any layout would appear with its page at the top left corner, so it starts
    // hidden until something shows it over a cell.
    selector->hide();
    QVBoxLayout* derecha = columna({boton("btnReiniciarImpresoras", "Reiniciar Lista Impresoras"),
                                    casilla("chkImprimirCopiaRespaldo", "Imprimir copia en impresora de respaldo")});
    derecha->addStretch();
    // Built on the page itself, the layout makes the grid and the buttons its children; neither
    // had a parent until then.
    auto* h = new QHBoxLayout(comandas);
    h->addWidget(rejilla, 2);
    h->addLayout(derecha, 1);
    t->addTab(comandas, QStringLiteral("Impresoras de Comandas"));
    return t;
}

// Tax rows on the left, and on the right the product grid between its two buttons. The three
// control names of a row that the dialog needs, name, rate and "%", come from functions taking the
// same index.
QWidget* impuestos()
{
    auto* g = new QGridLayout;
    for (int i = 0; i < TemaImpuestos::kImpuestos; ++i) {
        // The text counts from one but the object names count from zero: the first row reads
        // "Impuesto Nº 1" and its label is LblImpuesto0.
        auto* numero = new QLabel(QString::fromUtf8("Impuesto Nº %1").arg(i + 1));
        numero->setObjectName(QStringLiteral("LblImpuesto%1").arg(i));
        g->addWidget(numero, i, 0);
        QLineEdit* nombre = caja(TemaImpuestos::controlNombre(i));
        // A tax's name ("Impoconsumo 8") shows whole beside its rate.
        nombre->setMinimumWidth(nombre->fontMetrics().horizontalAdvance(QStringLiteral("Impoconsumo 19")) + 16);
        g->addWidget(nombre, i, 1);
        QLineEdit* tasa = caja(TemaImpuestos::controlTasa(i));
        // A finger's width at least, room for a rate with decimals ("12,5"), however narrow the row.
        tasa->setMinimumWidth(EstiloTactil::kLadoMinimo + 12);
        // A rate is a few characters long, so the box stops at 70 pixels and leaves the width to
        // the name.
        tasa->setMaximumWidth(70);
        g->addWidget(tasa, i, 2);
        auto* etiqueta = new QLabel(QStringLiteral("%"));
        // The dialog calls the same function to find this label and listen for the touch. Nothing
        // happens on a touch until it has done so.
        etiqueta->setObjectName(PestanasConfiguracion::nombreEtiquetaTasa(i));
        // A touch on the "%" opens its tax for editing: a finger's square.
        etiqueta->setMinimumSize(EstiloTactil::kLadoMinimo, EstiloTactil::kLadoMinimo);
        etiqueta->setAlignment(Qt::AlignCenter);
        etiqueta->setCursor(Qt::PointingHandCursor);
        g->addWidget(etiqueta, i, 3);
    }
    // Only the name column takes spare width; the number, the rate and the "%" stay close to their
    // own size.
    g->setColumnStretch(1, 1);

    auto* individual = new QPushButton(QStringLiteral("Registro Individual Impuestos"));
    individual->setObjectName(QStringLiteral("Frame3"));
    // Twice the normal height, 68 pixels, sets this button apart from the ordinary ones.
    individual->setMinimumHeight(2 * kAlto);
    auto* rejilla = new FlexGrid;
    rejilla->setObjectName(QStringLiteral("msgListaProductoImpuesto"));
    auto* cambiar = new QPushButton(QStringLiteral("Con click Cambia el Impuesto"));
    cambiar->setObjectName(QStringLiteral("cmdCambiaImpuesto"));
    cambiar->setMinimumHeight(kAlto + 6);
    cambiar->setStyleSheet(QStringLiteral("background-color: rgb(0, 192, 192);"));
    QVBoxLayout* derecha = columna({individual, rejilla, cambiar});
    derecha->addStretch();

    auto* p = new QWidget;
    // The dialog finds the page by this name and hands it to VistaImpuestos, which works on the
    // widgets inside.
    p->setObjectName(QStringLiteral("PaginaImpuestos"));
    auto* h = new QHBoxLayout(p);
    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(marco(QStringLiteral("Registro General de Impuestos"), g, "Frame2"));
    izquierda->addStretch();
    // The product grid gets the wider half: its five columns are what the user reads.
    h->addLayout(izquierda, 2);
    h->addLayout(derecha, 3);
    return p;
}

// Two grids with an editing control each. The editors are children of the frame or the page but
// belong to no layout, so the layouts neither place nor resize them and other code has to.
QWidget* inventarios()
{
    auto* p = new QWidget;
    p->setObjectName(QStringLiteral("PaginaInventarios"));
    auto* marcoListas = new QGroupBox(QStringLiteral("Nombre de cada Inventario"));
    marcoListas->setObjectName(QStringLiteral("Frame1"));
    auto* v = new QVBoxLayout(marcoListas);
    auto* listas = new FlexGrid;
    listas->setObjectName(QStringLiteral("msgTipoInv"));
    listas->setMinimumSize(260, 380);
    v->addWidget(listas);
    // Its parent is the frame that holds the grid, so its position is counted from the frame's
    // corner and not from the page's.
    auto* editor = new QLineEdit(marcoListas);
    editor->setObjectName(QStringLiteral("TxtInventario"));
    editor->setMinimumHeight(kAlto);

    auto* individual = new QPushButton(QStringLiteral("Edicion Individual"));
    individual->setObjectName(QStringLiteral("Command2"));
    individual->setMinimumHeight(2 * kAlto);
    auto* insumos = new FlexGrid;
    insumos->setObjectName(QStringLiteral("FlexInsumos"));
    // This one belongs to the page, because the ingredient grid it goes with lies directly on the
    // page and not in a frame.
    auto* selector = new QComboBox(p);
    selector->setObjectName(QStringLiteral("CmboInv"));
    selector->setMinimumHeight(kAlto);

    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(marcoListas);
    // The ingredient grid takes the spare height of the column, while the frame above and the
    // button below keep theirs.
    izquierda->addWidget(insumos, 1);
    izquierda->addWidget(individual);
    QVBoxLayout* derecha = columna({
        casilla("chkRegistroCompletoInventario",
                "Guardar tolo el inventario asi no este registrado por el usuario"),
        casilla("chkManejoInventarioPresentaciones", "Manejo de Inventario sin presentaciones"),
        casilla("chkNoComandaInventarioNegativo", "No permitir comandar con inventario negativo"),
    });
    // The caption is long: it wraps inside the frame instead of widening the column.
    auto* titulo = new QLabel(QStringLiteral("Consecutivos de Control Para Movimientos de Remision o Recibo de "
                                             "Insumos o Productos"));
    titulo->setWordWrap(true);
    QFormLayout* contadores = formulario();
    // A row given as a single widget spans both columns of the form, which gives the long text the
    // full width to wrap in.
    contadores->addRow(titulo);
    textos(contadores, {{"txtNumeroRemision", "Numero de Remision"}, {"txtNumeroRecibo", "Numero de Recibo "}});
    // The frame has no caption of its own because a group box title does not wrap; the label in
    // the first row serves as the title.
    derecha->addWidget(marco(QString(), contadores, "FrameConsecutivos"));
    derecha->addStretch();
    auto* h = new QHBoxLayout(p);
    h->addLayout(izquierda, 1);
    h->addLayout(derecha, 1);
    return p;
}

// One framed grid for the courtesy concepts. The dialog finds the page by name for VistaCortesias.
QWidget* cortesias()
{
    auto* p = new QWidget;
    p->setObjectName(QStringLiteral("PaginaCortesias"));
    auto* marcoConceptos = new QGroupBox(QStringLiteral("Conceptos de cortesias"));
    marcoConceptos->setObjectName(QStringLiteral("frmCortesias"));
    auto* v = new QVBoxLayout(marcoConceptos);
    auto* rejilla = new FlexGrid;
    rejilla->setObjectName(QStringLiteral("msgCortesias"));
    rejilla->setMinimumSize(260, 360);
    v->addWidget(rejilla);
    // The editor floats over the cell being edited, outside the layout.
    auto* editor = new QLineEdit(marcoConceptos);
    // Being a child of the frame, the editor is positioned in the frame's coordinates, the same
    // ones the grid uses.
    editor->setObjectName(QStringLiteral("txtConceptoCortesia"));
    editor->setMinimumHeight(kAlto);
    auto* h = new QHBoxLayout(p);
    auto* columnaConceptos = new QVBoxLayout;
    columnaConceptos->addWidget(marcoConceptos);
    // This stretch and the one added to the row below leave the frame at its own size in the top
    // left corner instead of filling the page.
    columnaConceptos->addStretch();
    h->addLayout(columnaConceptos);
    h->addStretch();
    return p;
}

// The grid is the only widget in the layout and fills the page; the other two are children of the
// page placed from outside.
QWidget* mediosPago()
{
    auto* p = new QWidget;
    p->setObjectName(QStringLiteral("PaginaMediosPago"));
    auto* rejilla = new FlexGrid;
    rejilla->setObjectName(QStringLiteral("FlexMediosDP"));
    // The editor and the users list float over the cell being edited, outside the layout.
    auto* editor = new QLineEdit(p);
    editor->setObjectName(QStringLiteral("TxtMp"));
    editor->setMinimumHeight(kAlto);
    auto* accesos = new QListWidget(p);
    accesos->setObjectName(QStringLiteral("ListAccesos"));
    // Six rows of touch height, 204 pixels, so several users can be seen without scrolling.
    accesos->setMinimumHeight(6 * kAlto);
    auto* v = new QVBoxLayout(p);
    v->addWidget(rejilla, 1);
    return p;
}

QWidget* domicilios()
{
    QFormLayout* f = formulario();
    // The dialog puts a digits-only filter on the first box, so the fee takes no decimal separator
    // from the keys; the second is free text.
    textos(f, {{"TextDomicilio", "Valor Domicilio $"}, {"TextConceptoDomicio", "Concepto para la Factura"}});
    return pagina(f);
}

// columna() stacks the two boxes and pagina() keeps them at the top of an otherwise empty page.
QWidget* creditos()
{
    return pagina(columna({casilla("chkFechaPagoCreditoVentas", "Fecha de pago para ventas credito"),
                           casilla("chkCupoCrediticioClientes", "Habilitar Cupo Crediticio")}));
}

// Two groups side by side, one per channel. "Notas Credito o Debito a terceros" appears in both,
// but the object names differ, so each channel is switched on its own.
QWidget* notificaciones()
{
    auto* h = new QHBoxLayout;
    h->addWidget(
        marco(QStringLiteral("Impresora"),
              columna({casilla("chkImprimirNotificacionesCompras", "Compras"),
                       casilla("chkImprimirNotificacionesEgresos", "Egresos"),
                       casilla("chkImprimirNotificacionesCxPg", "Cuentas por cobrar y por pagar"),
                       casilla("chkImprimirNotificacionesCreditos", "Notas Credito o Debito a terceros")})));
    h->addWidget(marco(QStringLiteral("Email"),
                       columna({casilla("chkEmailCorreccionComandas", "Correcciones de comandas"),
                                casilla("ChkEmailCreditos", "Notas Credito o Debito a terceros"),
                                casilla("chkEmailEntregaCaja", "Entrega de Caja"),
                                casilla("chkEmailReversionFacturas", "Reversion de facturas")})));
    return pagina(h);
}

} // namespace

namespace PestanasConfiguracion
{

// Index 0 gives "Lblxc0". The tax page names its "%" labels with it and the dialog looks them up
// with it, so the pattern is kept in one place. The index is not checked.
QString nombreEtiquetaTasa(int indice)
{
    return QStringLiteral("Lblxc%1").arg(indice);
}

// The order of these calls is the order of the tabs, and the dialog opens on index 0, "Informacion
// General". addTab() makes each page a descendant of the tab control, which owns it from then on
// and lets findChild() reach it from the dialog. It is meant to run once per tab control and
// before any lookup: a second run would add the same names twice, and findChild() returns a single
// match.
void construir(QTabWidget* SSTab1)
{
    SSTab1->addTab(informacionGeneral(), QStringLiteral("Informacion General"));
    SSTab1->addTab(facturacion(), QStringLiteral("Facturacion"));
    SSTab1->addTab(comandas(), QStringLiteral("Manejo de Comandas"));
    SSTab1->addTab(PestanasEstructura::estructuraFactura(), QStringLiteral("Estructura de Factura"));
    SSTab1->addTab(productos(), QStringLiteral("Productos"));
    SSTab1->addTab(cajaYCierre(), QStringLiteral("Opciones caja y cierre"));
    SSTab1->addTab(impresoras(), QStringLiteral("Manejo de Impresoras"));
    SSTab1->addTab(PestanasDescuentos::descuentos(), QStringLiteral("Descuentos"));
    SSTab1->addTab(inventarios(), QStringLiteral("Inventarios"));
    SSTab1->addTab(impuestos(), QStringLiteral("Impuestos"));
    SSTab1->addTab(cortesias(), QStringLiteral("Cortesias"));
    SSTab1->addTab(mediosPago(), QStringLiteral("Medios de Pago Facturacion"));
    SSTab1->addTab(domicilios(), QStringLiteral("Domicilios"));
    SSTab1->addTab(creditos(), QStringLiteral("Creditos"));
    SSTab1->addTab(notificaciones(), QStringLiteral("Notificaciones"));
}

} // namespace PestanasConfiguracion
