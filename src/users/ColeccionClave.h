#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <stdexcept>

// A collection kept by name: items stay in the order they were added, are numbered from 1, and are
// found by a key compared without regard to letter case. Adding a key twice or asking for a key
// that is not there throws std::out_of_range; contiene() and buscar() ask without failing.
template <typename T> class ColeccionClave
{
public:
    int Count() const { return static_cast<int>(m_items.size()); }
    bool vacia() const { return m_items.isEmpty(); }

    void Add(const T& item, const QString& clave)
    {
        const QString k = normalizar(clave);
        if (m_indice.contains(k))
            throw std::out_of_range(
                QStringLiteral("La clave \"%1\" ya está en la colección").arg(clave).toStdString());
        m_indice.insert(k, static_cast<int>(m_items.size()));
        m_items.append(item);
        m_claves.append(clave);
    }

    bool contiene(const QString& clave) const { return m_indice.contains(normalizar(clave)); }

    const T* buscar(const QString& clave) const
    {
        const auto it = m_indice.constFind(normalizar(clave));
        return it == m_indice.constEnd() ? nullptr : &m_items[it.value()];
    }
    T* buscar(const QString& clave)
    {
        const auto it = m_indice.constFind(normalizar(clave));
        return it == m_indice.constEnd() ? nullptr : &m_items[it.value()];
    }

    const T& Item(const QString& clave) const { return *encontrado(buscar(clave), clave); }
    T& Item(const QString& clave) { return *encontrado(buscar(clave), clave); }

    // Items are numbered from 1.
    const T& Item(int numero) const { return m_items[posicion(numero)]; }
    QString Clave(int numero) const { return m_claves[posicion(numero)]; }

    typename QList<T>::const_iterator begin() const { return m_items.cbegin(); }
    typename QList<T>::const_iterator end() const { return m_items.cend(); }

private:
    static QString normalizar(const QString& clave) { return clave.toCaseFolded(); }

    // What buscar() found for the key; a key that is not there throws.
    template <typename Puntero> static Puntero encontrado(Puntero item, const QString& clave)
    {
        if (!item)
            throw std::out_of_range(
                QStringLiteral("La clave \"%1\" no está en la colección").arg(clave).toStdString());
        return item;
    }
    // The 0-based position of item `numero`; a number outside 1 to Count() throws.
    qsizetype posicion(int numero) const
    {
        if (numero < 1 || numero > Count())
            throw std::out_of_range(
                QStringLiteral("La colección no tiene el elemento %1").arg(numero).toStdString());
        return numero - 1;
    }

    QList<T> m_items;
    QList<QString> m_claves;
    QHash<QString, int> m_indice;
};
