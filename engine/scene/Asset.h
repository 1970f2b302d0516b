#pragma once

#include "engine/core/Object.h"

#include <string>

namespace engine
{

class ClassInfo;

// Base of data assets: records loaded by path from the resources (content databases,
// settings tables). Assets are shared and read-mostly; the resource cache owns them.
class Asset : public Object
{
public:
    static const ClassInfo& StaticClass();
    virtual const ClassInfo& GetClass() const;

    std::string ToString() const override { return m_name; }
    const std::string& GetName() const { return m_name; }
    void SetName(std::string aName) { m_name = std::move(aName); }

private:
    std::string m_name;
};

} // namespace engine
