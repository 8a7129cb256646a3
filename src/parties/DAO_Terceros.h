#pragma once

#include "foundation/db/Recordset.h"
#include "parties/DatosSucursal.h"
#include "parties/DatosTercero.h"

#include <QList>
#include <QString>

// The party store: TERCEROS (every customer, supplier, employee, partner or other party, told apart
// by five role flags that may be combined), the parties' branches in SUCYAGEN with their
// municipalities (PSYAG), the texts of the party search boxes, the party lists, and the customer
// figures read from the day's orders and the closed-day history.
//
// Every value reaches the database as a bound parameter. Registrar, Modificar, RegistrarSucursal,
// ModificarSucursal, setRolesTercero and setMarcasTributarias write their row and its outbox copy for
// the central server (table code 12, fanned out to the chain's other branches, or 13) in one
// transaction. Deletions are not queued. Holds no state; database errors reach the caller unless a method says otherwise.
class DAO_Terceros
{
public:
    // ---- Parties ----

    // Inserts the party (under its idTercero when above 0, otherwise under the next key) and returns
    // the key it was stored under. Blank texts are stored as their defaults: "No Definido",
    // "No definido" for Persona, "No Definifo" for the telephones; the name is trimmed and
    // upper-cased, the document upper-cased, the address upper-cased and followed by one blank, the
    // representative cut to 50 characters; FIngreso is now.
    int Registrar(const DatosTercero& tercero);
    // Updates the party of the record's idTercero: the non-blank texts (the name trimmed, in the
    // letter case typed), and always Sangre, Cupo, FNacimiento, idCliente, SyA and the five roles.
    // GranContribuyente, Autorretenedor, FIngreso and FRetiro stay as registered. False when no
    // party has that key (deleted at another station): then nothing is written or queued.
    bool Modificar(const DatosTercero& tercero);
    // Deletes the party row and returns the empty text; its branches and settled account movements
    // stay. A party with pending account movements or a user row is kept, and the answer says why.
    QString Eliminar(int idTercero);
    // Sets the five role flags, and nothing else, from the record.
    void setRolesTercero(const DatosTercero& tercero);
    // Sets the large-taxpayer and self-withholder marks of a stored party, and nothing else (the
    // change of a party leaves them as registered). False when no party has that key.
    bool setMarcasTributarias(int idTercero, bool granContribuyente, bool autorretenedor);
    // The supplier's withholding rates as its form keeps them (TasasTercero): IcaP per thousand,
    // RteFteP a fraction. Runs inside the caller's transaction; not queued for the central server.
    void setTasas(int idTercero, double icaP, double rteFteP);
    // The rates kept for the party into the record; both 0 when none were kept. Only the supplier
    // form and the purchase read them: getTercero leaves them 0, so a sale never withholds by them.
    void leerTasas(DatosTercero& tercero);

    // The party with its branches; an empty record when the key is not there. Missing texts read as
    // empty ("No Definido" for the address and telephones), missing numbers as 0, missing dates as the
    // zero date.
    DatosTercero getTercero(int idTercero);
    // The first party (lowest key) whose name equals the text, letter case aside; no trimming, no
    // wildcards. An empty record when there is none.
    DatosTercero getTerceroNombre(const QString& nombre);
    // The same by the first telephone (Telefono1 only).
    DatosTercero getTerceroTelefono(const QString& telefono);
    // The same by the document number, letter case aside.
    DatosTercero getTerceroDocumento(const QString& documento);

    // Every party: IDTERCERO, IDDOCUMENTO, NOMBRE and a fourth column "INTERNO" (employees and
    // partners), "EXTERNO" (suppliers) or "CLIENTE" (everybody else), in that order of groups, each
    // by name.
    Recordset listaNombres();
    // The customers (idTercero, nombre, Direccion, Telefono1, Telefono2 and IdDocumento filled), by key;
    // one empty record when there is none.
    QList<DatosTercero> ListaClientes();

    // ---- Branches ----

    // True when any party has a branch of that name (letter case aside) in the municipality of the
    // record's codigo.
    bool ExisteSucursal(const DatosSucursal& sucursal);
    // Adds the branch to the party (its idTercero and IdDocumento). A branch without idSyA gets the
    // next code of the party in the municipality named by NombreMunicipio: the municipality's five
    // digits and the sequence 00001, 00002, ... Throws DatabaseError, storing nothing, when the
    // municipality is unknown, when the party already has 99999 branches there or already has that
    // code (another station took it at the same moment). The party's SyA flag is the caller's to set
    // (Modificar).
    void RegistrarSucursal(const DatosTercero& tercero, const DatosSucursal& sucursal);
    // Changes name, address and telephone of the branch of the record's idSyA and tercero. False when
    // the change fails (nothing is changed); true when it was stored or no such branch exists.
    bool ModificarSucursal(const DatosSucursal& sucursal);
    // The branch of that code and party document (tercero, idSyA, nombre, Direccion and Telefono);
    // an empty record when there is none.
    DatosSucursal getSucursal(const QString& idSyA, const QString& documentoTercero);
    // CODIGO and NOMBREMUNICIPIO of every municipality, by name.
    Recordset ListaPSyAGRs();

    // ---- Texts for the search boxes ----
    // Each holds one parameter marker ("@Item" or "?"), which the search box binds to the typed
    // pattern ("%juan%pe%"); the first column is the party key. Matches ignore letter case.

    // Up to 5 parties by name (porNombre) or by the first telephone: IDTERCERO, the name in upper
    // case, TELEFONO1, TIPO ("CLIENTE"/"TERCERO"), CL; customers first, each group by name.
    static QString ListaClienteTelefono(bool porNombre);
    // Up to 10 customers by document / by name: IDTERCERO, IDDOCUMENTO, the name in upper case, TIPO.
    static QString ListaClienteDocumentoSql();
    static QString ListaClienteNombreSql();
    // Suppliers that have a document, by document / by name: IDTERCERO, IDDOCUMENTO, NOMBRE, ACCESO
    // ("EMPLEADO" when also employee, partner or other, else "PROVEEDOR").
    static QString ListaProveedoresDocumentoSql();
    static QString ListaProveedoresNombreSql();
    // Staff (parties with a user row) matched by name and other parties matched by document:
    // IDTERCERO, IDDOCUMENTO, NOMBRE, TIPO ("INTERNO"/"EXTERNO"), CLIENTE, PROVEEDOR, identifcicador.
    // With `resultados` 0 every match, by name; otherwise up to `resultados` staff parties and up to
    // 5 others, staff first when `empleados`, the others first otherwise.
    static QString ListaDomunentoSql(bool empleados, int resultados);
    // Up to n staff parties and up to n others (n = `resultados`, 8 when not above 0) matched by
    // name, or by name followed directly by the document (`conDocumento`); the same columns, the rank
    // identifcicador 1 for names that begin with the typed text, 2 for the rest.
    static QString ListaNombreSql(bool conDocumento, int resultados);

    // ---- Lists ----

    // Every party: IDTERCERO, IDDOCUMENTO, the name in upper case, TIPO; customers first, by name.
    Recordset ListaClienteDocumento();
    // The customers: idtercero, NOMBRE, DOCUMENTO, DIRECCION, TELEFONO1, MAIL, and "Cupo Creditos" (the
    // credit limit as currency) when CupoCrediticioClientes is on.
    Recordset ListaClienteGeneral();
    // Every party that has a document, suppliers first: IDTERCERO, IDDOCUMENTO, NOMBRE, ACCESO.
    Recordset ListaProveedores();
    // The suppliers: idtercero, A, E (the constant letters), NOMBRE, DOCUMENTO, DIRECCION, TELEFONO1, MAIL.
    Recordset ListaProveedorGeneral();

    // ---- Customer figures (sale lines of the open day and of closed days not yet reset) ----

    // One row per product and source (equal figures today and in history give two rows): NOMBREPRODUCTO,
    // FACTURADO (absolute values, "###,###,###"), CNT (absolute quantities).
    Recordset getConsumoClienteRs(int idTercero);
    // The customer's closed-day sale lines stop counting; the open day's lines are not touched.
    void setReiniciarConsumoCliente(int idTercero);
    // The signed sum of the customer's counted sale lines.
    double getTotalFacturadoCliente(int idTercero);
    // Distinct invoice numbers among the customer's counted sale lines.
    int getTotalVisitasCliente(int idTercero);

private:
    DatosTercero terceroDeConsulta(const QString& sql, const QVariant& valor);
};
