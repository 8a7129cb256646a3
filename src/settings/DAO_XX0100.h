#pragma once

#include "foundation/db/Recordset.h"
#include "settings/BloqueoCategoria.h"
#include "settings/ImpresoraArea.h"
#include "settings/MedioPago.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// The one access class of the settings table XX0100: single values by key, long values kept in
// pieces, the list families other subsystems join (taxes, inventory lists, courtesies, happy hours,
// agreement discounts, blocked categories, price levels, payment methods, kitchen printers) and the
// two loaders that copy the settings into the program-wide variables (settings/VariablesGlobales.h).
// It keeps no state; every statement goes through ConexionBD. Keys are compared without regard to
// case. Unless noted, a database error reaches the caller as DatabaseError.
class DAO_XX0100
{
public:
    // ---- Inventory lists ("Inventario" followed by the list number) ----
    // Column Descripcion of the list rows, in the order of their numbers.
    Recordset getListaCategoriaInventarioRs();
    // The list names in the order of their numbers; one empty entry when there is none.
    QStringList getListaCategoriaInventario();
    QStringList lista_categoria_inv();
    void LimpiarTipoInventarios();

    // ---- Units of measure ----
    // The units of the "Medida Insumos Recetas" rows; one empty entry when there is none.
    QStringList lista_unidades();
    // Adds a unit row and its conversion to the base measure; true when both were written.
    bool registrar_unidad(const QString& nombre, double cantidad, const QString& medidaBase);
    // The distinct units of CONVERSION (of one measure when given); one empty entry when there is none.
    QStringList ListaMedidaInsumosReceta(const QString& medida = QString());
    // With a unit: its measures and quantities. Otherwise a crosstab, one row per unit ("CONVENRSION")
    // and one column per measure, of the conversions of the given type (or of all).
    Recordset TablaMedidas(const QString& tipo, const QString& unidad);

    // ---- Single values ----
    QString obtener_clave();                   // "Clave", the installation's client key
    QString getVariable(const QString& clave); // DESCRIPCION of the first row; empty when none or Null
    QString ObtenerVariable(const QString& clave);
    // The establishment's name, economic activity and identification number as stored now: the
    // heading of a plain workbook.
    QStringList LineasLibroPlano();
    // VR of the first row with the key (and, when given, with DESCRIPCION equal to the trimmed
    // description); empty when none or Null.
    QString getValor(const QString& clave, const QString& descripcion = QString());
    // Vr2 of the row chosen as getValor does; 0 when none or not a number.
    double getVr2(const QString& clave, const QString& descripcion = QString());
    bool EsVisible(const QString& clave); // visible flag of the first row; false when none
    // Update-then-insert of one setting (see the .cpp for the three forms).
    void setVariable(const QString& clave, const QString& valor, const QString& valor2 = QString(),
                     double porcentaje = 0);
    void SetVisible(const QString& clave, bool visible); // every row with the key; creates none
    // Sets VR of the first row with the key; false, writing nothing, when there is none.
    bool GuardarVariableII(const QString& clave, const QString& valor);
    Recordset getAllRs(); // the whole table, every column

    // ---- Long values, kept as pieces of 50 characters: the key, a blank and the piece number ----
    QString getLongVariable(const QString& clave);
    // Replaces every piece; an empty text leaves none.
    void setLongVariable(const QString& clave, const QString& texto);

    // ---- Taxes ("Impuesto1" to "Impuesto8") ----
    // Nombre, descripcion, Vr of the tax rows ordered by key. On a database error it warns the user
    // ("Error XX0100 lista Tipos Impuesto") and returns a recordset that is not open.
    Recordset lista_Tipos_Impuesto();

    // ---- Courtesy concepts ("Cortesia" followed by a number) ----
    // The concepts by their number; "Cortesia", "Consumo Administrativo", "Consumo Empleados" when none.
    QStringList getConceptosCortesias();
    void LimpiarConceptosCortesias();

    // ---- Happy hour ----
    QStringList getCategoriasHoraFeliz(); // categories of the "HFC " rows
    bool HoraFelizMarcada();              // a row whose key begins "Hora Feliz" has its flag set
    void LimpiarHoraFelizDia();
    void LimpiarHoraFelizCategoria();

    // ---- Agreement discounts ("DtoCD " day rows and "DtoCC " category rows) ----
    // Agreement names once each, in name order; with `soloDiaNegocio`, only those with a day row for
    // the weekday of the business date (1 Sunday to 7 Saturday).
    QStringList getDtoConvenioNombres(bool soloDiaNegocio);
    QStringList getCategoriasDtoConvenio(const QString& nombre);
    void EliminarDtoConvenio(const QString& nombre); // its day and category rows

    // ---- Blocked categories ("BLQ " followed by the category) ----
    QList<BloqueoCategoria> getBloqueoCategorias(); // one empty record when there is none
    void LimpiarBloqueoCategoria();

    // ---- Price levels ("Precio0" to "Precio4") ----
    // Six names, each at the place its key's number gives.
    QStringList getListaPrecios();

    // ---- Payment methods ----
    // The methods (only the active ones when asked) in the numeric order of their code; one empty
    // record when there is none.
    QList<MedioPago> getMediosPago(bool soloActivos);
    // Writes the method over the row it was read from (its key Nombre, "Medios de Pago Tarjeta" when
    // empty, and its code Vr); nothing when there is none. A method without a picture keeps the
    // stored one.
    void setMedioPago(const MedioPago& medio);

    // ---- Kitchen printers ("IMPRIME " followed by the preparation area) ----
    // Rebuilds the rows: one per product area longer than two characters, the station's first
    // printer as printer and backup ("Ninguna" when the station has no printer).
    void RegistrarImpresorasNegocio();
    bool listaImpresorasVacia();
    // The preparation areas of the products (NEGOCIO longer than two characters), in order.
    QStringList areasProductos();
    Recordset RsListaImpresoras(); // area, printer, backup printer

    // ---- Loaders and business date ----
    void VariablesEntorno();  // establishment, fiscal, branch settings, business date, price levels
    void VariablesEntorno2(); // everything else the screens and printouts read, and the two lists
    // Re-reads the business date from the order table's control row; returns it as "dd/MM/yyyy".
    // Without a control row the variables keep their values.
    QString RefrescarFechaSistema();
    // Gives every product the first tax under the regime "Comun", none otherwise.
    void CambiarRegimen(const QString& regimen);

    // The builder of the kitchen-printer routes that VariablesEntorno2 stores in ImpresorasArea;
    // the printing subsystem installs its own. Without one the routes are left empty.
    using CargadorImpresorasArea = std::function<QList<ImpresoraArea>()>;
    static void instalarCargadorImpresorasArea(CargadorImpresorasArea cargador);
    // Builds the routes again, so that the kitchen ticket of a preparation area that a product
    // saved since start-up brought in is printed at once; on a database error they stay as they were.
    static void RecargarImpresorasArea();
};
