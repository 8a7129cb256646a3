#pragma once

#include "foundation/base/ValoresNegocio.h"
#include "settings/ImpresoraArea.h"
#include "settings/MedioPago.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// Program-wide settings, filled by the settings loaders (DAO_XX0100::VariablesEntorno and
// DAO_XX0100::VariablesEntorno2) at start-up and after every change applied in the configuration
// panel, and read by every subsystem. Each comment names the settings key the value comes from.
// Before the first load every variable holds the value an empty settings table gives.

// ---- Establishment, fiscal data, branch and replication (first loader) ----
extern QString NombreRepresentanteLegal;    // "Nombre Representante Legal"
extern QString Apellido1RepresentanteLegal; // "Apellido 1 Representante Legal"
extern QString Apellido2RepresentanteLegal; // "Apellido 2 Representante Legal"
extern QString ActividadEconomica;          // "Actividad Economica"
extern QString Nit;                         // "Nit"
extern QString FacturaPrefijo;              // "Factura Prefijo"
extern QString ResolucionDianFacturacion;   // "Resolucion Dian Facturacion"
extern QString ResolucionDianFecha;         // "Resolucion Dian Fecha"
extern QString FacturaInicial;              // "Factura Inicial": first number of the authorised range
extern QString FacturaFinal;                // "Factura Final": last number of the authorised range
extern QString Regimen;                     // "Regimen": exactly "Comun" is the common regime
extern QString CodigoActividadEconomica;    // "Codigo Actividad Economica"
extern QString Telefono2;                   // "Telefono 2"
extern QString ImprimirAlGrabar;            // "Imprimir al grabar": "Aplica" prints the invoice at settlement
extern QString NombreSucursal;              // "Nombre Sucursales y Agencias"
extern QString SitioRecepcionRemision;      // "Sitio Recepcion Remisiones": the receiving site of remission documents
extern QString NombreSincronizador;         // "Nombre Sincronizador"
extern QString DireccionTeamViewer;         // "Direccion TeamViewer" (value followed by VR)
extern QString DireccionWamp;               // "Direccion Wamp" (value followed by VR)
extern QStringList NombresPrecios;          // names of price levels 0 (base price) to 5

// ---- Printing and documents ----
extern bool PreguntarCopiaFactura;        // "Preguntar Copia Factura" = "1"
extern int NumeroCopiasFacturas;          // "Numero Copias Facturas", default 1
extern bool ImprimirReciboPago;           // "Imprimir Recibo de Pago" = "1"
extern QString ImprimirComanda;           // "Imprimir Comanda": "Impresora" prints kitchen tickets on save
extern QString ImprimirFacturaEn;         // "Imprimir Factura En": invoice printer
extern QString MarcaImpresora;            // "Marca Impresora"
extern QString ImprimirRemisionEn;        // "Imprimir Remision En": "Facturacion" on the roll printer
extern QString ImprimirComandaEn;         // "Imprimir Comanda En": printer of the role "Comanda"
extern bool ImprimirCopiaComandaRespaldo; // "Imprimir Copia Comanda Respaldo" = "1"
extern int NumeroDeComandas;              // "Numero De Comandas", default 0
extern bool ValeAnulacionComandas;        // "Vale Anulacion Comandas" = "1"

// ---- Invoice and bill layout ----
extern bool DatoFacturaClienteNombre;              // "Dato Factura Cliente Nombre" = "Aplica"
extern bool DatoFacturaClienteDireccion;           // "Dato Factura Cliente Direccion" = "Aplica"
extern bool DatoFacturaClienteTelefono;            // "Dato Factura Cliente Telefono" = "Aplica"
extern bool DatoFacturaClienteCedula;              // "Dato Factura Cliente Cedula" = "Aplica"
extern bool DatoFacturaEmpleadoNombre;             // "Dato Factura Empleado Nombre" = "Aplica"
extern bool DatoFacturaEmpleadoDireccion;          // "Dato Factura Empleado Direccion" = "Aplica"
extern bool DatoFacturaEmpleadoTelefono;           // "Dato Factura Empleado Telefono" = "Aplica"
extern bool DatoFacturaEmpleadoCedula;             // "Dato Factura Empleado Cedula" = "Aplica"
extern bool NumeroMesaFactura;                     // "Numero Mesa Factura" = "1"
extern bool HoraFactura;                           // "Hora Factura" = "1"
extern bool PermanenciaFactura;                    // "Permanencia Factura" = "1"
extern bool PersonasFactura;                       // "Personas Factura" = "1"
extern bool NombreMeseroFactura;                   // "Nombre Mesero Factura" = "1"
extern QString TamanoFactura;                      // "Tamaño de Factura": "rollo", "carta" or "media carta"
extern QString NombreFacturaNoCerrada;             // "Nombre factura no cerrada"
extern QString NombreFacturaCerrada;               // "Nombre factura cerrada"
extern QString TituloVendedor;                     // "Titulo del Vendedor"
extern QString PieFactura;                         // long value "Pie de Factura"
extern QString EncabezadoFactura;                  // long value "Encabezado de Factura"
extern QString PiePreFactura;                      // long value "Pie de PreFactura"
extern QString EncabezadoPreFactura;               // long value "Encabezado de PreFactura"
extern bool ImprimieLeyendaPropinaCuentaNoCerrada; // "Imprimie Leyenda Propina Cuenta No Cerrada" = "1"
extern bool ImprimieLeyendaPropinaCuenta;          // "Imprimie Leyenda Propina Cuenta" = "1"
extern bool ImprimieEspacioClienteCuentaNoCerrada; // "Imprimie Espacio Cliente Cuenta No Cerrada" = "1"
extern bool ImprimieEspacioClienteCuenta;          // "Imprimie Espacio Cliente Cuenta" = "1"
extern bool ResaltarTotalCuenta;                   // "ResaltarTotal Cuenta" = "1"
extern QString PresentacionProductosCuenta;        // "Presentacion Productos Cuenta": "Compuesto" or "Simple"
extern bool AgruparProductosCuenta;                // "Agrupar Productos Cuenta" = "Aplica"
extern bool NumeracionServer;                      // "Numeracion Server" = "1"
extern bool NumeracionCuentasAbiertas;             // "Numeracion Cuentas Abiertas", off only with "0"
extern bool ImprimirTurno;                         // "Imprimir Turno" = "1"
extern bool FacturacionLocalizador;                // "Facturacion Localizador" = "1"

// ---- Tips, service and amounts ----
extern int Servicio;              // "Servicio": service charge percent, default 0
extern bool Propina;              // "Propina" = "Aplica"
extern bool OpcionPropina5y10;    // "Opcion Propina 5% y 10%" = "1"
extern bool PropinaAntesImprimir; // "Propina Antes Imprimir" = "1"
extern bool PropinaMostrador;     // "Propina Mostrador" = "1"

// ---- Order taking and login ----
extern bool ClaveAdicional;                 // "Clave Adicional" = "1"
extern bool AsignarVentasAEmpleado;         // "Asignar Ventas A Empleado" = "1"
extern bool AsignaVentaMostrador;           // "Asigna Venta Mostrador" = "1"
extern bool AsignaRecomendador;             // "Asigna Recomendador" = "1"
extern bool NumeroPersonasComanda;          // "Numero Personas Comanda", off only with "0"
extern bool ComandaCodigos;                 // "Comanda Codigos" = "1"
extern bool ComandaTablet;                  // "Comanda Tablet" = "1"
extern bool ComandaMesaVariable;            // "Comanda Mesa Variable" = "1"
extern bool ComandaSoloMostrador;           // "Comanda solo mostrador" = "1"
extern bool MedioPagoPreCuenta;             // "Medio Pago PreCuenta" = "1"
extern bool DespacharComandasSinValidacion; // "Despachar Comandas Sin Validacion" = "1"

// ---- Close, cash and reversals (each on with "1" unless noted) ----
extern bool ImprimirConsolidadoCierre;           // "Imprimir Consolidado Cierre"
extern bool ImprimirConsolidadoCierreProductos;  // "Imprimir Consolidado Cierre Productos"
extern bool ImprimirConsolidadoCierreCategorias; // "Imprimir Consolidado Cierre Categorias"
extern bool
    ImprimirConsolidadoCierreCategoriasDescuentos; // "Imprimir Consolidado Cierre Categorias Descuentos"
extern bool
    ImprimirConsolidadoCierreCategoriasImpuestos;       // "Imprimir Consolidado Cierre Categorias Impuestos"
extern bool ImprimirConsolidadoCierreNegocio;           // "Imprimir Consolidado Cierre Negocio"
extern bool ImprimirConsolidadoCierreNegocioDescuentos; // "Imprimir Consolidado Cierre Negocio Descuentos"
extern bool ImprimirConsolidadoCierreNegocioImpuestos;  // "Imprimir Consolidado Cierre Negocio Impuestos"
extern bool ImprimirConsolidadoComprasProveedores;      // "Imprimir Consolidado Compras Proveedores"
extern bool ImprimirConsolidadoCierreCompras;           // "Imprimir Consolidado Cierre Compras"
extern bool ImprimirConsolidadoCierreTerceros;          // "Imprimir Consolidado Cierre Terceros"
extern bool ImprimirConsolidadoCierreMedios;            // "Imprimir Consolidado Cierre Medios"
extern bool ImprimirConsolidadoCierreTraslados;         // "Imprimir Consolidado Cierre Traslados"
extern bool ImprimirConsolidadoCierreMesa;              // "Imprimir Consolidado Cierre Mesa"
extern bool ImprimirCuadreCaja;                         // "Imprimir Cuadre Caja"
extern bool ImprimirRelacionFacturas;                   // "Imprimir Relacion Facturas"
extern bool ImprimirVentaAcompanamientos;               // "Imprimir Venta Acompanamientos"
extern bool ImprimirVentasLinea;                        // "Imprimir Ventas Linea"
extern bool AgrupaVentasLinea;                          // "Agrupa Ventas Linea"
extern bool AgrupacionReporteFacturasMesa;              // "Agrupacion Reporte Facturas Mesa"
extern bool LiquidarComisionCierre;                     // "Liquidar Comision Cierre"
extern bool CierreParcial;                              // "Cierre Parcial"
extern bool ActualizarSaldoEntrega;                     // "Actualizar Saldo Entrega" = "Aplica"
extern bool JustificacionReversiones;                   // "Justificacion Reversiones"

// ---- Discounts and happy hour ----
extern bool Descuento;            // "Descuento" = "Aplica": the general discount is always on
extern double ValorDescuento;     // "Valor Descuento": general discount percent, 0 when not a number
extern double HoraFelizDescuento; // happy-hour discount percent of the business day
extern QString HoraFelizDesde;    // start of the business day's happy hour, "HH:mm:ss"
extern QString HoraFelizHasta;    // end of the business day's happy hour, "HH:mm:ss"

// ---- Inventory ----
extern bool ManejoInventarioSinPresentaciones; // "Manejo Inventario Sin Presentaciones" = "1"
extern bool NoComandaInventarioNegativo;       // "No Comanda Inventario Negativo" = "1"
extern int DigitosSubCategoriaInv;             // "Digitos SubCategoria Inv", default 1
extern int DigitosCodigoInv;                   // "Digitos Codigo Inv", default 4
extern int LongitudPrefijoInventario;          // group + subgroup + category + subcategory digits

// ---- Deliveries, notifications and credits ----
extern double ValorDomicilio;               // "Valor Domicilio", default 3000
extern QString ConceptoDomicilio;           // "Concepto Domicilio", "Domicilio" when empty
extern bool ImprimirNotificacionesCompras;  // "Imprimir Notificaciones Compras" = "1"
extern bool ImprimirNotificacionesEgresos;  // "Imprimir Notificaciones Egresos" = "1"
extern bool ImprimirNotificacionesCxPg;     // "Imprimir Notificaciones CxPg" = "1"
extern bool ImprimirNotificacionesCreditos; // "Imprimir Notificaciones Creditos" = "1"
extern bool EmailCorreccionComandas;        // "Email Correccion Comandas" = "1"
extern bool EmailEntregaCaja;               // "Email Entrega de Caja" = "1"
extern bool EmailReversionFacturas;         // "Email Reversion Facturas" = "1"
extern bool FechaPagoCreditoVentas;         // "Fecha Pago Credito Ventas" = "1"
extern bool CupoCrediticioClientes;         // "Cupo Crediticio Clientes" = "1"

// ---- Lists ----
extern QList<MedioPago> MediosPago;         // active payment methods, by order code
extern QList<ImpresoraArea> ImpresorasArea; // kitchen-printer routes

// Gives every variable above the value an empty settings table gives; the business date and the
// two lists are left empty. Tests call it so that one test's settings do not leak into the next.
void RestablecerVariablesGlobales();
