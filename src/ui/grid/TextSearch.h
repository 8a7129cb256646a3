#pragma once

#include "foundation/db/cSqlSentence.h"
#include "ui/drawing/ColorVB.h"

#include <QColor>
#include <QList>
#include <QSize>
#include <QStringList>
#include <QVariantMap>
#include <QWidget>

class FlexGrid;
class QLabel;
class QLineEdit;
class QTimer;
class Recordset;

// The incremental search box: a text box that searches while the user types and drops a list of the
// best matches under itself; touching a row (or Enter on it) hands the row's values to the host
// through SelectOption. It searches one of three sources: a query with one parameter (CargarConsulta),
// run again for each search with the typed words as one LIKE pattern; a query template (CargarSqlSentence),
// one condition per typed word; or rows loaded beforehand (CargarRecordSet, CargarArray), filtered in
// memory. Searches start 400 ms after a key, at most one every 400 ms while the user keeps typing, and
// never for the first character typed into an empty box.
//
// The result list `Tabla1` holds in its column 0 the number of the row of the hidden grid `Tabla2`
// (every source row) it was copied from; data columns start at 1. Hosts number data columns from 0.
class TextSearch : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(QString Text READ Text WRITE setText)
public:
    explicit TextSearch(QWidget* parent = nullptr);

    bool Enabled() const;
    // Adds a highlight rule: result rows whose cell in data column `col` equals `patron` (numbers by
    // their whole value, texts without regard to case) are painted in `color`; the last rule that
    // matches a row decides its colour. Rules apply only while the first rule's colour is above 0.
    void setResaltarIgualQue(int col, const QString& patron, ColorVB::Valor color);
    // Adds a data column whose texts the in-memory filter joins and matches.
    void setColumnaFiltro(int col);
    // Adds a width rule for a data column, in twips; 0 hides the column.
    void setColWidth(int col, int twips);
    QString Caption() const;
    void setCaption(const QString& caption);
    QString Text() const;
    void setText(const QString& texto);
    // Reading gives the number of rows now in the result list; writing sets the most rows shown.
    int NumeroResultados() const;
    void setNumeroResultados(int limite);
    // The data cells of a result row (-1 the current row): one entry per column of the result list,
    // the last one always empty.
    QStringList valor(int fila = -1) const;
    void setSelLength(double largo);

    // The key handling of the text box: the character turns upper case, KeyPress is raised, and the
    // search timer starts unless the box was empty. Hosts may call it; it types nothing itself.
    void TextBuscar_KeyPress(int& KeyAscii);
    // Searches the typed text at once, as a touch on the magnifier does, and gives the number of rows
    // listed (an empty text lists the first rows); a disabled box searches nothing.
    int Buscar();
    // The query run for each search; its one parameter ("?" or "@Item") gets the typed pattern.
    void CargarConsulta(const QString& consulta);
    void CargarSqlSentence(const cSqlSentence& plantilla);
    // Loads the rows offered from the recordset's current row on, and closes the recordset; an empty
    // recordset empties the lists and is left as it is.
    void CargarRecordSet(Recordset& rs, const QVariant& noUsado = QVariant());
    // Loads one column of texts; a list whose first text is empty loads nothing.
    void CargarArray(const QStringList& textos);
    // Empties both grids (one blank row stays) and closes the list; the typed text stays.
    void Limpiar();
    // True when some source row holds exactly the typed text in the grid column `col` (data column + 1).
    bool Pertenece(int col) const;
    // Paints result row `fila` and the source row it came from.
    void PintarFila(int fila, ColorVB::Valor color);

    // The settings kept with the host window: "Text" and "Caption" ("AutoCompletador" is not kept).
    void LeerPropiedades(const QVariantMap& bolsa);
    QVariantMap EscribirPropiedades() const;

    // Tests shorten the typing delay; the program keeps 400 ms.
    void setIntervaloFiltro(int milisegundos);

    QSize sizeHint() const override;

signals:
    // A result row was chosen; the list holds valor() of that row.
    void SelectOption(QStringList& valores);
    // After every change of the typed text, with the new text.
    void Change(QString& texto);
    // For every character typed, already in upper case; a handler may change it (0 types nothing).
    void KeyPress(int& KeyAscii);
    void PropiedadCambiada(const QString& nombre);

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    struct Resalte {
        int columna = -1;
        QString patron;
        ColorVB::Valor color = 0;
    };
    struct Ancho {
        int columna = 0; // grid column
        int twips = 0;
    };

    void buscar(const QString& texto);
    bool cargarDeBase(const QString& texto);
    void copiarFila(int origen);
    void filtrarEnMemoria(const QString& texto);
    void aplicarAnchos();
    void aplicarResaltes();
    void dimensionarLista();
    void cerrarLista();
    void elegir();
    void resaltarActual();
    void pintarFila(int fila, const QColor& color);
    void llenarGrid(FlexGrid& grid, Recordset& rs, bool medir);
    void disponer();
    bool teclaEnTexto(QKeyEvent* e);
    void teclaEnLista(int& KeyCode);
    void cambioTexto();
    void alterminarEspera();
    int altoTexto() const;

    QLineEdit* TextBuscar;
    QLabel* TextCaption;
    QLabel* Imagen;
    FlexGrid* Tabla1;
    FlexGrid* Tabla2;
    QTimer* trmFirtro;

    int m_limite = 10;
    QList<Ancho> m_anchos;
    QList<int> m_columnasFiltro{-1};
    bool m_filtroInicial = true;
    QList<Resalte> m_resaltes{Resalte{}};
    bool m_resalteInicial = true;
    QString m_consulta;
    cSqlSentence m_plantilla;
    bool m_ajustando = false;
    QSize m_tamanoBase; // the size the host gave, to return to when the list closes
};
