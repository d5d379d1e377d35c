"""The word forms a Hunspell dictionary spells out: stems with their affixes.

Reads a .aff/.dic pair whose flags are single bytes, named through AF aliases (as the
Hungarian dictionary has them), and generates for each stem the stem itself and the forms
of one suffix, optionally a second suffix that the first one's continuation class allows,
and a prefix where both allow the cross product. Compounding is left out (its forms are
endless). The generator is a superset's source, not a speller: every form it gives is
checked by libhunspell before it is kept, so a rule read a little too widely costs only
time, never a wrong word.
"""

import re


def _holds(flags, flag):
    """Whether the flag bytes hold a flag the affix file names (None: it names none)."""
    return flag is not None and flag in flags


class Affix:
    __slots__ = ("flag", "strip", "add", "cont", "cond", "cross", "prefix", "index", "morph")

    def __init__(self, flag, strip, add, cont, cond, cross, prefix, index, morph):
        self.flag, self.strip, self.add, self.cont = flag, strip, add, cont
        self.cond, self.cross, self.prefix, self.index = cond, cross, prefix, index
        self.morph = morph


def _condition(text, prefix):
    """A compiled regular expression for an affix condition, anchored at the word's edge."""
    if text == ".":
        return None
    # Hunspell's conditions know only letters, "." and bracketed sets ("-" in a set is a letter).
    pattern = []
    k = 0
    while k < len(text):
        c = text[k]
        if c == "[":
            end = text.index("]", k + 1)
            inner = text[k + 1: end]
            negated = inner.startswith("^")
            letters = inner[1:] if negated else inner
            pattern.append("[" + ("^" if negated else "") + "".join(re.escape(x) for x in letters) + "]")
            k = end + 1
            continue
        pattern.append("." if c == "." else re.escape(c))
        k += 1
    body = "".join(pattern)
    return re.compile(("^" + body) if prefix else (body + "$"))


class Dictionary:
    def __init__(self, aff_path, dic_path):
        self.aliases = [b""]          # AF n -> flag bytes (1-based)
        self.morph_aliases = [""]     # AM n -> morphological description (1-based)
        self.affixes = []             # by index
        self.suffixes = {}            # flag byte -> [Affix]
        self.prefixes = {}
        self.need_affix = None
        self.forbidden = None
        self.only_in_compound = None
        with open(aff_path, "rb") as f:
            lines = f.read().split(b"\n")
        headers = {}
        count = 0
        seen_alias_count = False
        seen_morph_count = False
        for raw in lines:
            parts = raw.split()
            if not parts:
                continue
            key = parts[0]
            if key == b"AF" and len(parts) >= 2:
                if not seen_alias_count:       # the first AF line gives their number
                    seen_alias_count = True
                    continue
                self.aliases.append(parts[1] if not parts[1].startswith(b"#") else b"")
            elif key == b"AM" and len(parts) >= 2:
                if not seen_morph_count:
                    seen_morph_count = True
                    continue
                self.morph_aliases.append(b" ".join(parts[1:]).decode("utf-8", "replace"))
            elif key == b"NEEDAFFIX":
                self.need_affix = parts[1][0]
            elif key == b"FORBIDDENWORD":
                self.forbidden = parts[1][0]
            elif key == b"ONLYINCOMPOUND":
                self.only_in_compound = parts[1][0]
            elif key in (b"SFX", b"PFX") and len(parts) >= 4:
                flag = parts[1][0]
                prefix = key == b"PFX"
                if (key, flag) not in headers:
                    headers[(key, flag)] = parts[2] == b"Y"
                    continue
                strip = b"" if parts[2] == b"0" else parts[2]
                add, _, cont = parts[3].partition(b"/")
                add = b"" if add == b"0" else add
                cont_flags = b""
                if cont:
                    cont_flags = self.aliases[int(cont)] if cont.isdigit() else cont
                cond = parts[4] if len(parts) > 4 else b"."
                morph = b" ".join(parts[5:]).decode("utf-8", "replace")
                if morph.isdigit() and len(self.morph_aliases) > int(morph):
                    morph = self.morph_aliases[int(morph)]
                affix = Affix(flag, strip.decode("utf-8"), add.decode("utf-8"), cont_flags,
                              _condition(cond.decode("utf-8"), prefix), headers[(key, flag)], prefix, count,
                              morph)
                self.affixes.append(affix)
                count += 1
                (self.prefixes if prefix else self.suffixes).setdefault(flag, []).append(affix)
        self.stems = []
        with open(dic_path, "rb") as f:
            dic = f.read().decode("utf-8").split("\n")
        for line in dic[1:]:
            entry = line.split("\t")[0].strip()
            if not entry:
                continue
            # A slash escaped inside the word is not the flags' start.
            word, _, flags = entry.partition("/")
            if not word:
                continue
            if flags.isdigit():
                flag_bytes = self.aliases[int(flags)]
            else:
                flag_bytes = flags.encode("utf-8")
            self.stems.append((word, flag_bytes))

    def _fits(self, affix, word):
        if affix.prefix:
            if affix.strip and not word.startswith(affix.strip):
                return False
        elif affix.strip and not word.endswith(affix.strip):
            return False
        return affix.cond is None or affix.cond.search(word) is not None

    def _apply(self, affix, word):
        if affix.prefix:
            return affix.add + word[len(affix.strip):]
        return word[: len(word) - len(affix.strip)] + affix.add

    def forms(self, word, flags, second_suffix=True, prefixes=True):
        """(form, affix path) of a stem: the stem (path ()), one suffix, a second suffix that
        the first allows, and a prefix before any of them where both cross."""
        out = []
        usable = not (_holds(flags, self.need_affix) or _holds(flags, self.forbidden)
                      or _holds(flags, self.only_in_compound))
        if usable:
            out.append((word, ()))
        suffixed = []
        for flag in flags:
            for affix in self.suffixes.get(flag, ()):
                if not self._fits(affix, word):
                    continue
                w1 = self._apply(affix, word)
                if not (_holds(affix.cont, self.need_affix) or _holds(affix.cont, self.forbidden)):
                    out.append((w1, (affix.index,)))
                    suffixed.append((w1, affix, (affix.index,)))
                if second_suffix:
                    for flag2 in affix.cont:
                        for affix2 in self.suffixes.get(flag2, ()):
                            if self._fits(affix2, w1) and not _holds(affix2.cont, self.need_affix):
                                w2 = self._apply(affix2, w1)
                                out.append((w2, (affix.index, affix2.index)))
        if prefixes:
            for flag in flags:
                for pre in self.prefixes.get(flag, ()):
                    if usable and self._fits(pre, word):
                        out.append((self._apply(pre, word), (pre.index,)))
                    if not pre.cross:
                        continue
                    for w1, affix, path in suffixed:
                        if affix.cross and self._fits(pre, w1):
                            out.append((self._apply(pre, w1), (pre.index,) + path))
        return out
