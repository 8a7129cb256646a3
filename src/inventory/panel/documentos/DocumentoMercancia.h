#pragma once

#include "inventory/MovimientoInventario.h"
#include "parties/DatosTercero.h"

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

// A goods document being issued, entered by hand or confirmed: a remission of goods sent to a party
// ("Remision") or a receipt of goods received from one ("Recibo"). Widget-free: the dialog forwards
// the choices and the typing and shows the rows, captions and texts it answers. Registering writes
// the number, the lines, the server's document row and the party's running-account entry as one
// transaction; confirming a pending receipt writes its returns, its confirmations and its number as
// another. Messages and questions go through ModuleMsg, titled with the establishment's name.
class DocumentoMercancia
{
public:
    enum class Tipo { Ninguno, Remision, Recibo };
    // "Creacion" while the rows are typed by the user, "Modificacion" while they are a pending receipt.
    enum class Modo { Creacion, Modificacion };
    // What the dialog does after "Guardar".
    enum class Paso { Ninguno, EnfocarNumero, ElegirTercero, Terminado };

    static inline const QString kNoConfirmado = QStringLiteral("No Confirmado");
    static inline const QString kConfirmado = QStringLiteral("Confirmado");

    struct Fila {
        QString codigo;
        QString nombre;
        double cantidad = 0.0;
        bool conCantidad = false; // the quantity cell holds a number
        QString unidad;
        double costo = 0.0;     // the line's cost: quantity times the unit cost, or as typed
        double costoBase = 0.0; // the unit cost
        bool confirmado = false;
        qlonglong id = 0; // the journal row of a pending receipt's line
        // A row that becomes a journal line: a numeric code and a quantity other than 0.
        bool escribible() const;
    };

    // ---- The kind chosen and the party ----

    // Starts a document of that kind: a remission shows one empty row at once, a receipt waits for
    // the sender's number.
    void elegirOpcion(Tipo tipo);
    Tipo opcion() const { return m_opcion; }
    // The next number of the kind, for its caption; nothing is reserved.
    static qlonglong numeroSiguiente(Tipo tipo);
    // The title line of the kind chosen ("Remision de Insumos y/o Productos ").
    static QString tituloDocumento(Tipo tipo);

    void elegirTercero(int idTercero);
    void elegirPaciente(int idTercero);
    const DatosTercero& tercero() const { return m_tercero; }
    const DatosTercero& paciente() const { return m_paciente; }
    // The party's name and document number, one under the other; empty with no party.
    QString textoTercero() const;
    // The branch of a pending receipt: "Agencia", its name, municipality and department, its code.
    const QString& textoAgencia() const { return m_agencia; }

    // ---- Rows ----

    Modo modo() const { return m_modo; }
    const QList<Fila>& filas() const { return m_filas; }
    // The creation rows: none, or one empty row.
    void iniciarCreacion(bool conFilaVacia = true);
    void agregarFilaVacia();
    // An ingredient chosen for a row (the search's code, name and unit): a product's unit price is
    // its unit cost.
    void elegirInsumo(int fila, const QStringList& valores);
    // A quantity as it is typed: a valid one is shown in the row at once and the row's cost follows
    // its unit cost; any other text leaves the row as it was.
    void escribirCantidad(int fila, const QString& texto);
    // Enter on a quantity: empty takes 1; a text that is not a positive quantity is refused with its
    // message and changes nothing. True when the quantity was taken.
    bool terminarCantidad(int fila, const QString& texto);
    // The same for the line's cost, which may be 0.
    void escribirCosto(int fila, const QString& texto);
    bool terminarCosto(int fila, const QString& texto);
    // Removes a row; the grid never goes without one.
    void eliminarFila(int fila);
    // Flips a pending receipt's row between "No Confirmado" and "Confirmado".
    void alternarConfirmado(int fila);
    double total() const;

    // ---- Documents already written ----

    // Shows a document of the open day (the lists' preset): its party and its lines.
    void cargarDocumento(const QString& numero, bool esRemision, const QString& documentoTercero);
    // Looks for pending receipts under the sender's number: none leaves creation rows for a receipt
    // typed by hand; one is loaded at once; several wait for cargarPendiente. Answers how many.
    int buscarPendientes(const QString& numero);
    // The senders of the pending receipts found ("branch - party" or the party alone).
    QStringList remitentes() const;
    void cargarPendiente(int indice, const QString& numero);

    // ---- Saving and printing ----

    // "Guardar": the checks in order, then the registration or the confirmation. `numeroRemitente`
    // is the sender's number as typed.
    Paso guardar(const QString& numeroRemitente);
    // Prints the last document registered, or the receipt under the sender's number: on the roll
    // printer with "Imprimir Remision En" "Facturacion", otherwise as a workbook printed by the desktop.
    void imprimir(const QString& numeroRemitente);
    // The number and kind of the last document registered (kept across a reset).
    const QString& numeroDocumento() const { return m_numero; }
    Tipo tipoDocumento() const { return m_tipoDocumento; }

    // The dialog's reset: rows and option go; the party, the patient, the kind and number stay.
    void reiniciar();

private:
    bool registrar(const QString& numeroRemitente);
    bool confirmar();
    Fila* fila(int i);

    Tipo m_opcion = Tipo::Ninguno;
    Tipo m_tipoDocumento = Tipo::Ninguno;
    QString m_numero;
    Modo m_modo = Modo::Creacion;
    DatosTercero m_tercero;
    DatosTercero m_paciente;
    QString m_agencia;
    QList<Fila> m_filas;
    QList<MovimientoInventario> m_pendientes;
    QString m_numeroPendiente; // the sender's number of the pending receipt loaded
};
