/*
 * Keeps the close's summary rows in memory and serves them to a Qt view. Each row holds exactly
 * eight texts plus an optional number, so readers index cells without testing the row's length.
 * When a number is given, it fills column 3 in place of the caller's text, and the rounded value
 * is worked out from the number on request.
 */
#include "closing/FlexMes.h"

#include "foundation/base/Reparto.h"
#include "foundation/base/Utilidades.h"
#include "settings/VariablesGlobales.h"

#include <cmath>

FlexMes::FlexMes(QObject* parent) : QAbstractTableModel(parent)
{
}

void FlexMes::AddItem(const QStringList& celdas, std::optional<double> valor)
{
    Fila f;
    f.celdas = celdas.mid(0, kColumnas);
    // Padding up to kColumnas is what lets TextMatrix, setTextMatrix and data index any column;
    // surplus texts were already cut by mid.
    while (f.celdas.size() < kColumnas)
        f.celdas << QString();
    f.valor = valor;
    if (valor)
        f.celdas[Valor] = textoValor(*valor);
    beginInsertRows(QModelIndex(), rows(), rows());
    m_filas << f;
    endInsertRows();
}

void FlexMes::Limpiar()
{
    beginResetModel();
    m_filas.clear();
    endResetModel();
}

QString FlexMes::TextMatrix(int fila, int columna) const
{
    if (fila < 0 || fila >= rows() || columna < 0 || columna >= kColumnas)
        return QString();
    return m_filas[fila].celdas[columna];
}

void FlexMes::setTextMatrix(int fila, int columna, const QString& texto)
{
    // Column 3 is refused along with positions outside the grid: changing its text would leave the
    // stored number behind, and the two must agree.
    if (fila < 0 || fila >= rows() || columna < 0 || columna >= kColumnas || columna == Valor)
        return;
    m_filas[fila].celdas[columna] = texto;
    emit dataChanged(index(fila, columna), index(fila, columna));
}

std::optional<double> FlexMes::valor(int fila) const
{
    if (fila < 0 || fila >= rows())
        return std::nullopt;
    return m_filas[fila].valor;
}

std::optional<double> FlexMes::valorMostrado(int fila) const
{
    const auto v = valor(fila);
    if (!v)
        return std::nullopt;
    return redondeado(*v);
}

QString FlexMes::textoValor(double valor)
{
    return Utilidades::FormatoMoneda(valor);
}

QString FlexMes::textoCantidad(double cantidad)
{
    // 2.5 becomes "2.500000", then "2.5", then " 2.5"; 10 stops at "10" because the loop needs a
    // point. A tiny negative such as -0.0000001 ends as "-0" and is turned into " 0".
    QString t = QString::number(cantidad, 'f', 6);
    while (t.contains(QLatin1Char('.')) && (t.endsWith(QLatin1Char('0')) || t.endsWith(QLatin1Char('.'))))
        t.chop(1);
    if (t == QLatin1String("-0"))
        t = QStringLiteral("0");
    return cantidad >= 0 || t == QLatin1String("0") ? QLatin1Char(' ') + t : t;
}

double FlexMes::redondeado(double valor)
{
    return Reparto::redondearDinero(valor);
}

int FlexMes::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows();
}

int FlexMes::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumnas;
}

QVariant FlexMes::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows())
        return QVariant();
    if (role == Qt::DisplayRole)
        return m_filas[index.row()].celdas[index.column()];
    if (role == Qt::TextAlignmentRole && (index.column() == Cantidad || index.column() == Valor))
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    return QVariant();
}
