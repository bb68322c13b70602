// Component streaming in the form-text notation: one mechanism for compiled
// form resources, stored layouts, local backups and the designer.
//
//   text  --ParseFormText-->  tree  --TComponentReader-->  live root
//   live root  --WriteComponentTree(root, ancestor)-->  tree  --FormatFormText-->  text
//   tree <--> binary stream (form_binary.h: ObjectTextToBinary, ObjectBinaryToText)
//
// Reading raises EReadError; a text or stream that does not even parse raises
// its subclass EParserError. The rules of reading and writing are in
// component_reader.h and component_writer.h, the notation in
// form_text_reader.h and form_text_writer.h.
#pragma once

#include "platform/classes/component_reader.h"

// Reads a form text (bytes in options.codePage) into root.
void ReadComponentFromText(TComponent* root, std::string_view text, const TReadOptions& options = {});
// Reads a binary component stream into root.
void ReadComponentFromBinary(TComponent* root, std::string_view binary, const TReadOptions& options = {});

// Root written relative to ancestor (nullptr: against the defaults).
AnsiString WriteComponentToText(TComponent* root, TComponent* ancestor = nullptr, int codePage = 0);
std::string WriteComponentToBinary(TComponent* root, TComponent* ancestor = nullptr);

// Reads the form resources of cls and its ancestors into root, the most distant
// ancestor's first: the first is an "object" resource, the descendants'
// "inherited" resources change and add. Resources are UTF-8 and read as
// GB2312. References resolve and Loaded() runs once, after the last resource.
// Called by a form's AfterConstruction; answers whether any resource was found.
// A failure raises EReadError naming the resource's class.
bool InitInheritedComponent(TComponent* root, TClass cls);
