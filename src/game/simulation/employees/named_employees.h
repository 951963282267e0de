#pragma once

#include "game/simulation/characters/employee_visualizer.h"
#include "game/simulation/employees/employee.h"
#include "game/simulation/employees/employer_ui.h"

namespace veloria {

/// An employee that sits lower among the furniture while idle than while working.
class LayeredEmployee : public Employee {
public:
    /// Stores both orders and applies the idle one.
    void SetSortingLayers(int idle, int work);

    BOOST_DESCRIBE_CLASS(LayeredEmployee, (Employee), (), (), ())

protected:
    LayeredEmployee(int idle, int work) : _idleLayer(idle), _workLayer(work) {}
    void InitializeStates() override;
    void OnEnable() override;

private:
    int _idleLayer;
    int _workLayer;
};

/// The stylist.
class Alejandro final : public LayeredEmployee {
public:
    Alejandro() : LayeredEmployee(5, 2) {}
    [[nodiscard]] const char* TypeName() const override { return "Alejandro"; }
    BOOST_DESCRIBE_CLASS(Alejandro, (LayeredEmployee), (), (), ())
};

/// The make-up artist; she faces left at work.
class Kamilla final : public LayeredEmployee {
public:
    Kamilla() : LayeredEmployee(8, 6) {}
    [[nodiscard]] const char* TypeName() const override { return "Kamilla"; }
    BOOST_DESCRIBE_CLASS(Kamilla, (LayeredEmployee), (), (), ())
};

/// Faces left at work.
class Billy final : public Employee {
public:
    [[nodiscard]] const char* TypeName() const override { return "Billy"; }
    BOOST_DESCRIBE_CLASS(Billy, (Employee), (), (), ())
};

class Courtney final : public Employee {
public:
    [[nodiscard]] const char* TypeName() const override { return "Courtney"; }

protected:
    void OnEnable() override;
    BOOST_DESCRIBE_CLASS(Courtney, (Employee), (), (), ())
};

/// The depilation specialist: her working pose has a pull that sounds, and the second chair sits in front.
class Rouse final : public Employee {
public:
    static constexpr int kSecondChairSorting = 15;
    [[nodiscard]] const char* TypeName() const override { return "Rouse"; }
    void SetSortingLayers(int order);

protected:
    void OnCreate() override;
    void OnEnable() override;
    BOOST_DESCRIBE_CLASS(Rouse, (Employee), (), (), ())
};

/// Waits without a state until her workplace first asks for one.
class Monica final : public Employee {
public:
    [[nodiscard]] const char* TypeName() const override { return "Monica"; }

protected:
    void InitializeStates() override;
    BOOST_DESCRIBE_CLASS(Monica, (Employee), (), (), ())
};

/// The receptionist: she greets at work and starts at it.
class Tamara final : public Employee {
public:
    [[nodiscard]] const char* TypeName() const override { return "Tamara"; }

protected:
    void OnCreate() override;
    void InitializeStates() override;
    BOOST_DESCRIBE_CLASS(Tamara, (Employee), (), (), ())
};

// The rest work as every employee does.
#define VELORIA_PLAIN_EMPLOYEE(Name)                                          \
    class Name final : public Employee {                                      \
    public:                                                                   \
        [[nodiscard]] const char* TypeName() const override { return #Name; } \
        BOOST_DESCRIBE_CLASS(Name, (Employee), (), (), ())                    \
    }
VELORIA_PLAIN_EMPLOYEE(Jane);
VELORIA_PLAIN_EMPLOYEE(Gretta);
VELORIA_PLAIN_EMPLOYEE(Dita);
VELORIA_PLAIN_EMPLOYEE(Katherine);
VELORIA_PLAIN_EMPLOYEE(Matti);
VELORIA_PLAIN_EMPLOYEE(Michel);
#undef VELORIA_PLAIN_EMPLOYEE

}  // namespace veloria
