/*
 * Describes the math types to the reflection code: each Type() builds a table of named members and
 * a TypeInfo that points to it. The shared Get and Set in the header reach the members through
 * that classInfo pointer without a check, so it must not be null. Both objects are function-local
 * statics made on the first call, so even a static initialiser in another source file finds them
 * built.
 */
#include "engine/reflection/MathCodecs.h"

#include "engine/reflection/ClassBuilder.h"

namespace engine
{

const TypeInfo& FieldCodec<Vector2>::Type()
{
    // The compiler does not tie the name to the member pointer: a pair that mixed x and y would
    // still build and file one component under the other's name.
    static const ClassInfo fields =
        ClassBuilder<Vector2>("engine.Vector2").Field("x", &Vector2::x).Field("y", &Vector2::y).Build();
    // Made after fields, since it copies the name and keeps the table's address. The two nulls are
    // enumInfo and element, which have no meaning for a record of components.
    static const TypeInfo info{TypeKind::Vector2, fields.Name(), nullptr, nullptr, &fields};
    return info;
}

const TypeInfo& FieldCodec<Vector3>::Type()
{
    static const ClassInfo fields = ClassBuilder<Vector3>("engine.Vector3")
                                        .Field("x", &Vector3::x)
                                        .Field("y", &Vector3::y)
                                        .Field("z", &Vector3::z)
                                        .Build();
    static const TypeInfo info{TypeKind::Vector3, fields.Name(), nullptr, nullptr, &fields};
    return info;
}

const TypeInfo& FieldCodec<Vector4>::Type()
{
    static const ClassInfo fields = ClassBuilder<Vector4>("engine.Vector4")
                                        .Field("x", &Vector4::x)
                                        .Field("y", &Vector4::y)
                                        .Field("z", &Vector4::z)
                                        .Field("w", &Vector4::w)
                                        .Build();
    static const TypeInfo info{TypeKind::Vector4, fields.Name(), nullptr, nullptr, &fields};
    return info;
}

const TypeInfo& FieldCodec<Quaternion>::Type()
{
    static const ClassInfo fields = ClassBuilder<Quaternion>("engine.Quaternion")
                                        .Field("x", &Quaternion::x)
                                        .Field("y", &Quaternion::y)
                                        .Field("z", &Quaternion::z)
                                        .Field("w", &Quaternion::w)
                                        .Build();
    // The members have the same names as Vector4's, so the kind and the class name are what tell
    // the two apart.
    static const TypeInfo info{TypeKind::Quaternion, fields.Name(), nullptr, nullptr, &fields};
    return info;
}

const TypeInfo& FieldCodec<Color>::Type()
{
    static const ClassInfo fields = ClassBuilder<Color>("engine.Color")
                                        .Field("r", &Color::r)
                                        .Field("g", &Color::g)
                                        .Field("b", &Color::b)
                                        .Field("a", &Color::a)
                                        .Build();
    static const TypeInfo info{TypeKind::Color, fields.Name(), nullptr, nullptr, &fields};
    return info;
}

const TypeInfo& FieldCodec<Keyframe>::Type()
{
    static const ClassInfo fields = ClassBuilder<Keyframe>("engine.Keyframe")
                                        .Field("time", &Keyframe::time)
                                        .Field("value", &Keyframe::value)
                                        .Field("inTangent", &Keyframe::inTangent)
                                        .Field("outTangent", &Keyframe::outTangent)
                                        .Build();
    // TypeKind has no entry for a keyframe, so it goes as a general record and classInfo says
    // which one.
    static const TypeInfo info{TypeKind::Record, fields.Name(), nullptr, nullptr, &fields};
    return info;
}

const TypeInfo& FieldCodec<AnimationCurve>::Type()
{
    // A curve is not written as a bare list: its keys sit under the member name "keys".
    static const ClassInfo fields =
        ClassBuilder<AnimationCurve>("engine.AnimationCurve").Field("keys", &AnimationCurve::keys).Build();
    static const TypeInfo info{TypeKind::Record, fields.Name(), nullptr, nullptr, &fields};
    return info;
}

} // namespace engine
