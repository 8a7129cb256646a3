#pragma once

#include <QColor>
#include <QDate>
#include <QList>
#include <QPair>
#include <QString>

class Recordset;

// The physical count sheet of one inventory list, without widgets: its rows, their colours, the
// in-cell editor's row and text, the header sort and the postings a save makes. The screen only
// paints what this holds and forwards the keys.
class HojaConteo
{
public:
    enum Columna { UltimoInventario, Producto, Medida, UltimoRegistro, Registro, Fecha, Codigo, Padre, Vacia };
    static constexpr int Columnas = 9;

    static QColor rojoClaro() { return QColor(255, 128, 128); }
    static QColor amarillo() { return QColor(255, 255, 0); }
    static QColor blanco() { return QColor(255, 255, 255); }

    struct Fila {
        QString celdas[Columnas];
        QColor color = QColor(255, 255, 255);
        QString& operator[](int c) { return celdas[c]; }
        const QString& operator[](int c) const { return celdas[c]; }
    };

    // The business date; the counts are dated the day before.
    explicit HojaConteo(const QDate& fechaNegocio);

    // Rows of getListaUltimoRegistroRs (CODIGO, NOMBRE, UINVF, CANTIDAD, PADRE, MEDIDA), in its order.
    // The last count shows its date as dd/MM/yyyy; an ingredient never counted (no date, or the date
    // a new ingredient is stored with) shows neither date nor quantity.
    void cargar(Recordset& rs);
    void agregar(const QString& codigo, const QString& nombre, const QDate& ultimaFecha, const QString& ultimaCantidad,
                 const QString& padre, const QString& medida);

    int filas() const { return static_cast<int>(m_filas.size()); }
    const Fila& fila(int i) const { return m_filas.at(i); }
    QDate fechaConteo() const { return m_fechaNegocio.addDays(-1); }
    static QString encabezado(int columna);

    // The editor.
    bool editorVisible() const { return m_filaEditor >= 0; }
    int filaEditor() const { return m_filaEditor; }
    QString textoEditor() const { return m_texto; }
    void editarFila(int fila);   // a click on any cell of the row
    void ocultarEditor();        // scrolling
    // Typed characters, filtered as a count; the first key replaces the text shown on arrival.
    void teclear(const QString& texto);
    void borrarAtras();
    // A count given whole (on the keypad): it replaces the editor's text, filtered as typed keys are.
    void escribir(const QString& texto);
    void enter();
    void abajo();
    void arriba();

    // Header click: descending first, then alternating.
    void ordenar(int columna);

    // What one save posts, in order: every row with a number, then again every base ingredient
    // (code equal to its Padre) with a number.
    QList<QPair<QString, double>> registros() const;
    static bool leerCantidad(const QString& texto, double& cantidad);

private:
    void confirmar();
    void recolorearAlSalir(int fila);
    void colocar(int fila);

    QDate m_fechaNegocio;
    QList<Fila> m_filas;
    int m_filaEditor = -1;
    QString m_texto;
    bool m_textoSeleccionado = false; // the editor shows the cell's text selected: typing replaces it
    int m_orden = 1;
};
