import { ColorInput } from '@mantine/core';
import { useEffect, useRef, useState } from 'react';
import { isHexColor } from '../../data/db/colorPrefs';
import { colorSwatches } from './texts';

interface Props {
  label: string;
  value: string;
  onCommit(color: string): void;
}

/**
 * One colour of the colour section. Only a whole "#rrggbb" is committed, as typed: the input itself reports a
 * half-typed "#fff" as the finished "#ffffff", so its reports are taken only when they match the field's text
 * (the picker and the swatches), and typed text is committed when the field is left.
 */
export function ColorField({ label, value, onCommit }: Props) {
  const [text, setText] = useState(value);
  const latest = useRef(value);

  useEffect(() => {
    latest.current = value;
    setText(value);
  }, [value]);

  const change = (next: string) => {
    latest.current = next;
    setText(next);
  };

  const commit = (candidate: string) => {
    if (isHexColor(candidate) && candidate !== value) onCommit(candidate);
  };

  return (
    <ColorInput
      label={label}
      w={200}
      format="hex"
      swatches={colorSwatches}
      withEyeDropper={false}
      fixOnBlur={false}
      value={text}
      onChange={change}
      onChangeEnd={(color) => color === latest.current && commit(color)}
      onBlur={() => {
        if (isHexColor(latest.current)) commit(latest.current);
        else change(value);
      }}
    />
  );
}
