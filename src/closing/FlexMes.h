#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The summary grid of the day close: one row per summary line of every section, in the order the
// close writes them. Widget-free: the cash register screen shows it, the close and its tests fill
// and read it. A row keeps its value as a number beside the text it shows, so that the voucher
// posts what the grid shows without reading formatted text back.
class FlexMes : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Columna { Concepto, Detalle, Cantidad, Valor, Codigo, Debito, Credito, Tercero };
    static constexpr int kColumnas = 8;

    explicit FlexMes(QObject* parent = nullptr);

    // Appends one row: the texts of columns 0 onward (those not given stay empty) and, when given,
    // the value, shown in column 3 in the amount format.
    void AddItem(const QStringList& celdas, std::optional<double> valor = std::nullopt);
    // Empties the grid.
    void Limpiar();

    int rows() const { return static_cast<int>(m_filas.size()); }
    QString TextMatrix(int fila, int columna) const;
    void setTextMatrix(int fila, int columna, const QString& texto);
    // The value of a row as a number; none when its value column is empty.
    std::optional<double> valor(int fila) const;
    // The value as the grid shows it: two decimals with "Facturacion Decimales" on, else whole
    // pesos, rounded as the amount format rounds.
    std::optional<double> valorMostrado(int fila) const;

    // The amount format of column 3 (thousands grouping; two decimals or none).
    static QString textoValor(double valor);
    // The quantity of column 2: a plain number with "." as decimal point, a leading blank when it is
    // not negative (" 2.5", "-2").
    static QString textoCantidad(double cantidad);
    // `valor` rounded to the decimals the amount format shows.
    static double redondeado(double valor);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    struct Fila {
        QStringList celdas;
        std::optional<double> valor;
    };
    QList<Fila> m_filas;
};
