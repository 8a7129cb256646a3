#pragma once

#include <QMap>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <QVariant>

#include <optional>

// A letter-size document laid out as one spreadsheet: cells with their values and formats, merged
// ranges, row heights, column widths, one picture and the page set-up. The same document is written
// as a workbook and drawn on a printer, so the printed page and the file always agree. Rows and
// columns count from 1 (column 1 is A), as the sheet names them.
class SheetDocument
{
public:
    enum class Horizontal { General, Izquierda, Centro, Derecha };
    enum class Vertical { Abajo, Centro, Arriba };
    enum class Borde { Ninguno, Continuo, Doble };

    struct Formato {
        QString fuente = QStringLiteral("Calibri");
        double puntos = 11;
        bool negrita = false;
        bool cursiva = false;
        Horizontal horizontal = Horizontal::General;
        Vertical vertical = Vertical::Abajo;
        bool ajustar = false; // wrap the text within the cell's width
        Borde arriba = Borde::Ninguno;
        Borde abajo = Borde::Ninguno;
        QString formatoNumero; // empty: general

        bool operator==(const Formato&) const = default;
    };

    struct Celda {
        QVariant valor; // a QString, a double, or nothing (a formatted empty cell)
        Formato formato;
    };

    struct Rango {
        int fila1 = 0, columna1 = 0, fila2 = 0, columna2 = 0;
        bool contiene(int fila, int columna) const
        {
            return fila >= fila1 && fila <= fila2 && columna >= columna1 && columna <= columna2;
        }
    };

    struct Imagen {
        QString ruta;
        double izquierda = 0, arriba = 0, ancho = 0, alto = 0; // points from the sheet's corner
    };

    struct Pagina {
        QPageSize::PageSizeId papel = QPageSize::Letter;
        int codigoPapel = 1; // the workbook's paper code (1 letter, 9 A4, 10 A4 small)
        QPageLayout::Orientation orientacion = QPageLayout::Portrait;
        // Inches.
        double izquierda = 0.7, derecha = 0.7, arriba = 0.75, abajo = 0.75, encabezado = 0.3, pie = 0.3;
        QString encabezadoDerecho; // "&P" page, "&#" or "&N" pages
        int filasTitulo = 0;       // rows 1..filasTitulo repeat on every page; 0 none
    };

    // Every cell takes this format until it is given its own.
    Formato formatoBase;
    // Height in points of a row with no height of its own and no text that needs more.
    double altoPredeterminado = 15;
    double anchoPredeterminado = 8.43; // characters
    Pagina pagina;
    std::optional<Imagen> imagen;

    // The cell, created with the base format when it is not there.
    Celda& celda(int fila, int columna);
    // The cell by its name ("B2"); the same as above.
    Celda& celda(const QString& nombre);
    const Celda* buscar(int fila, int columna) const;
    const Celda* buscar(const QString& nombre) const;

    void escribir(int fila, int columna, const QVariant& valor);
    // The format of every cell of a range of one row, created when missing.
    template <typename F> void formatear(int fila, int columna1, int columna2, F&& cambio)
    {
        for (int c = columna1; c <= columna2; ++c)
            cambio(celda(fila, c).formato);
    }
    void combinar(int fila1, int columna1, int fila2, int columna2);
    void setAltoFila(int fila, double puntos) { m_altos[fila] = puntos; }
    void setAnchoColumna(int columna, double caracteres) { m_anchos[columna] = caracteres; }

    const QMap<int, QMap<int, Celda>>& filas() const { return m_celdas; }
    const QList<Rango>& combinados() const { return m_combinados; }
    const QMap<int, double>& altos() const { return m_altos; }
    const QMap<int, double>& anchos() const { return m_anchos; }
    std::optional<double> altoFila(int fila) const;
    double anchoColumna(int columna) const { return m_anchos.value(columna, anchoPredeterminado); }
    // The merged range that holds the cell, if any.
    const Rango* combinadoDe(int fila, int columna) const;
    int ultimaFila() const;
    int ultimaColumna() const;

    // Whole amounts with grouping, negatives in parentheses and zero as a dash.
    static QString formatoContable();

    // Column width in characters as 96-dpi pixels: 7 a character and 5 of padding.
    static int pixelesColumna(double caracteres);
    // The name of a cell: 1, 1 gives "A1".
    static QString nombre(int fila, int columna);

private:
    QMap<int, QMap<int, Celda>> m_celdas;
    QList<Rango> m_combinados;
    QMap<int, double> m_altos;
    QMap<int, double> m_anchos;
};
