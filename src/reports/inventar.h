#pragma once

#include <QVariant>

// A helper of the count screens that holds nothing: its id reads empty and a value written to it
// is not kept. Nothing in the program depends on it.
class inventar
{
public:
    QVariant Idg() const { return {}; }
    void setIdg(const QVariant&) {}
};
