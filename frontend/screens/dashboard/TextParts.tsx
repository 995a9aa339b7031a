import { Fragment } from 'react';
import { textColor } from '../../widgets/kitMarkup';
import type { TextPart } from './summaryTiles';

/** Parts side by side with " / " between them, each in its own colour. */
export function TextParts({ parts }: { parts: readonly TextPart[] }) {
  return (
    <>
      {parts.map((part, i) => (
        <Fragment key={i}>
          {i > 0 && ' / '}
          <span style={part.color ? { color: textColor(part.color) } : undefined}>{part.text}</span>
        </Fragment>
      ))}
    </>
  );
}
