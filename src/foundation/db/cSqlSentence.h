#pragma once

#include <QString>

// The parts of a SELECT kept apart, so that the search box can assemble one statement per search
// from them and the words typed. An empty mSelect means "no template".
class cSqlSentence
{
public:
    const QString& mSelect() const { return m_select; }
    void setMSelect(const QString& v) { m_select = v; }
    const QString& From() const { return m_from; }
    void setFrom(const QString& v) { m_from = v; }
    const QString& Where() const { return m_where; }
    void setWhere(const QString& v) { m_where = v; }
    const QString& orderBy() const { return m_orderBy; }
    void setOrderBy(const QString& v) { m_orderBy = v; }
    const QString& groupBy() const { return m_groupBy; }
    void setGroupBy(const QString& v) { m_groupBy = v; }

private:
    QString m_select;
    QString m_from;
    QString m_where;
    QString m_orderBy;
    QString m_groupBy;
};
