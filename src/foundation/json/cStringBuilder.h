#pragma once

#include <QString>

// A growable text buffer for building long texts piece by piece. Room is taken in whole chunks
// (8,192 characters by default), so a text built from many small pieces is reallocated only once
// per chunk. Sizes are in characters (UTF-16 code units).
//
// Insert and Remove count positions from 0 and throw std::out_of_range ("Subíndice fuera del
// intervalo") when the position or the range lies outside the content, leaving the builder as it was.
// Find takes and returns positions counted from 1, with 0 when nothing is found; a match that
// starts on the last character of the content is found like any other.
class cStringBuilder
{
public:
    qsizetype Length() const { return m_usado; }
    qsizetype Capacity() const { return m_capacidad; }
    qsizetype ChunkSize() const { return m_bloque; }
    void ChunkSize(qsizetype iChunkSize) { m_bloque = iChunkSize; }

    QString toString() const { return m_texto; }
    // Replaces the whole content; an empty text empties the builder as Clear does.
    void TheString(const QString& sThis);
    void Clear();

    void AppendNL(const QString& sThis);
    void Append(const QString& sThis);
    void AppendByVal(QString sThis) { Append(sThis); }
    void Insert(qsizetype iIndex, const QString& sThis);
    void InsertByVal(qsizetype iIndex, QString sThis) { Insert(iIndex, sThis); }
    void Remove(qsizetype iIndex, qsizetype lLen);
    // compare: 0 code-unit order, 1 without regard to case.
    qsizetype Find(const QString& sToFind, qsizetype lStartIndex = 1, int compare = 0) const;
    // Gives back the spare room beyond one chunk.
    void HeapMinimize();

private:
    void asegurarCapacidad(qsizetype necesaria);

    QString m_texto; // the content
    qsizetype m_usado = 0;
    qsizetype m_capacidad = 0;
    qsizetype m_bloque = 8192;
};
