#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

class clsConnAdmin;

// A client-side snapshot of a query result: column names, rows of values and a current row.
// Recordsets opened for update also know their table and key and write changes back through
// the connection they came from (AddNew / setField / Update / Delete).
class Recordset
{
public:
    Recordset() = default;

    // Building (used by the connection and by helpers that assemble results in code).
    void abrir(const QStringList& columnas);
    void agregarFila(const QVariantList& valores);
    void hacerActualizable(clsConnAdmin* conexion, const QString& tabla, const QString& clave);

    bool isOpen() const { return m_abierto; }
    void Close();

    int RecordCount() const { return static_cast<int>(m_filas.size()); }
    bool Eof() const { return !m_abierto || m_pos >= RecordCount(); }
    bool Bof() const { return !m_abierto || m_pos < 0 || RecordCount() == 0; }
    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();
    int AbsolutePosition() const { return m_pos; }
    void setAbsolutePosition(int fila);

    int FieldCount() const { return static_cast<int>(m_columnas.size()); }
    QString FieldName(int indice) const { return m_columnas.value(indice); }
    const QStringList& columnas() const { return m_columnas; }
    const QList<QVariantList>& filas() const { return m_filas; }
    // The rows to change in place, for code that rewrites columns of a result it has just read
    // (a year of invoices is not copied again to write its amounts).
    QList<QVariantList>& filasEditables() { return m_filas; }
    // The rows of `partes`, read by one statement in parts, one part after the other in one result
    // (the columns of the first part open).
    static Recordset unir(std::vector<Recordset>&& partes);
    // Drops a column from the names and from every row (a column the reader needed only to sort by).
    void quitarColumna(int indice);
    // Index of a field by name, without regard to case; -1 when there is none.
    int indiceCampo(const QString& nombre) const;

    // Values of the current row. A missing field or a read with no current row throws DatabaseError.
    QVariant Fields(int indice) const;
    QVariant Fields(const QString& nombre) const;
    QVariant operator[](const QString& nombre) const { return Fields(nombre); }
    // The value as text, a null as the empty text.
    QString texto(const QString& nombre) const;
    double numero(const QString& nombre) const;

    // Changing the current row (or the row being added). Only recordsets opened for update write back.
    void setField(const QString& nombre, const QVariant& valor);
    void AddNew();
    void Update();
    void CancelUpdate();
    void Delete();
    bool esActualizable() const { return m_conexion != nullptr; }
    QString tabla() const { return m_tabla; }
    QString clave() const { return m_clave; }

private:
    enum class Edicion { Ninguna, Cambio, Nuevo };

    int indiceObligatorio(const QString& nombre) const;
    void exigirFilaActual() const;
    void exigirActualizable() const;
    void insertarNuevo();
    void actualizarExistente();

    bool m_abierto = false;
    QStringList m_columnas;
    QList<QVariantList> m_filas;
    int m_pos = 0;

    clsConnAdmin* m_conexion = nullptr;
    QString m_tabla;
    QString m_clave;
    Edicion m_edicion = Edicion::Ninguna;
    QVariantList m_pendiente;
    QList<bool> m_cambiado;
};
