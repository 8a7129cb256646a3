#pragma once

#include "purchases/CalculoFacturaCompra.h"
#include "purchases/FacturaCompra.h"
#include "purchases/LineaCyG.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// The line grid of the purchase entry without its widgets: eleven text columns under a title row,
// the current cell, which of the three in-cell editors stands on it (the text editor, the list
// editor, the item search) with what it shows, and the Enter-driven order in which a line is
// entered. Rows are numbered as in the grid: 0 the title row, data from 1.
class TablaFacturaModelo
{
public:
    enum Columna {
        Nombre = 0,
        Medida,
        Cantidad,
        Impuesto,
        VrImp,
        Base,
        Total,
        ImpX,
        VrUnitario,
        Codigo,
        CodigoC,
        NumeroColumnas
    };
    enum class Editor { Ninguno, Texto, Lista, Busqueda };
    struct TipoImpuesto {
        QString descripcion;
        double vr = 0.0; // the rate in percent; 0 for a tax without rate
    };

    static QStringList Titulos();
    // Column widths in twips under the regime, -1 where the grid keeps its default.
    static QList<int> Anchos(bool regimenComun, bool sinPresentaciones);

    // The tax list read at opening, and where the unit editor gets the units of a base unit (every
    // unit for an empty text).
    void setImpuestos(const QList<TipoImpuesto>& impuestos) { m_impuestos = impuestos; }
    void setMedidas(std::function<QStringList(const QString&)> medidas) { m_medidas = std::move(medidas); }

    // The title row and one empty line, no editor.
    void Reiniciar();

    int filas() const { return static_cast<int>(m_filas.size()) + 1; }
    QString celda(int fila, int col) const;
    void setCelda(int fila, int col, const QString& texto);
    int fila() const { return m_fila; }
    int columna() const { return m_col; }
    Editor editor() const { return m_editor; }
    // The text editor: its text and its type (3 decimals allowed, 1 whole number regrouped).
    QString textoEditor() const { return m_textoEditor; }
    int tipoTexto() const { return m_tipoTexto; }
    // The list editor: its entries, the one selected (-1 none) and its text.
    QStringList opciones() const { return m_opciones; }
    int seleccion() const { return m_seleccion; }
    QString textoLista() const { return m_textoLista; }
    QString textoBusqueda() const { return m_textoBusqueda; }
    QString etiquetaMedida() const { return m_etiquetaMedida; }
    // Grows by one each time the invoice totals should be computed again.
    int recalculos() const { return m_recalculos; }

    // An item or concept chosen in the search: code, name, account code, unit.
    void ElegirInsumo(const QStringList& valores);
    void Click(int fila, int col);
    // Enter in the text editor with what it holds, its point as typed ("50.000" is fifty thousand).
    void EnterTexto(const QString& texto);
    // The text editor is left (Tab, a touch elsewhere) with what it holds: a valid quantity is kept
    // in its cell, written as the number it reads, and the editor stays where it is. True when the
    // cell took it.
    bool SalirTexto(const QString& texto);
    // Enter in the list editor with its text and the entry selected (-1 none).
    void EnterLista(const QString& texto, int seleccion);
    // Removes the line; the grid always keeps one line.
    void DobleClick(int fila);
    void Scroll();

    // The lines of a stored invoice as the reader gives them; its withholdings come back apart.
    // False, and nothing changed, when it has no line.
    bool CargarLineas(const QList<LineaCyG>& lineas, double* reteFuente, double* reteIca);

    QList<CalculoFacturaCompra::FilaGrid> FilasTotales() const;
    QList<FacturaCompra::Linea> LineasGrabar() const;
    // Whether a line was entered or changed since the grid was emptied, loaded or saved.
    bool SinGrabar() const;
    // The lines as they are now are the stored ones.
    void MarcarGrabado() { m_grabadas = m_filas; }

private:
    void MostrarEditorTexto(int col);
    void MostrarEditorLista(int col);
    void irA(int col);
    void completar(const CalculoFacturaCompra::CeldasLinea& celdas);
    void fijarImpuesto(const TipoImpuesto& tipo);
    void conservarImpuestoMostrado();
    int tipoMontos() const;

    QList<QStringList> m_filas;
    QList<QStringList> m_grabadas;
    int m_fila = 1;
    int m_col = 0;
    Editor m_editor = Editor::Ninguno;
    QString m_textoEditor;
    int m_tipoTexto = 3;
    QStringList m_opciones;
    int m_seleccion = -1;
    QString m_textoLista;
    QString m_textoBusqueda;
    QString m_etiquetaMedida = QStringLiteral("Medida de la Tabla");
    int m_recalculos = 0;
    QList<TipoImpuesto> m_impuestos;
    std::function<QStringList(const QString&)> m_medidas;
};
